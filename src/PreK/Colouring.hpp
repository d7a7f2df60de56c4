#pragma once

#include "runtime/Scope.hpp"

namespace vombu::PreK {

// The palette of PreK_ColorByNumber, the painting of objects with it, and the hand that teaches it.
// A swatch is named for its number and colour, "c_5_xFF7400". The parts of an object that take
// colour 5 are named "o5", and "n5" holds the numerals on them.
class Colouring {
public:
    using Finished = std::function<void(const Clip& object)>;

    // `tutorialObject` has one part to paint with colour 1, and one, marked "yz", with colour 5.
    Colouring(Scope& scope, File musicFile, const Clip& pallet, Clip handDrag, Clip tutorialObject,
              Finished finished);

    // White, numbered and ready to be painted.
    void makeBlank(const Clip& object);
    static bool isFinished(const Clip& object);

    // The tutorial lasts.
    bool firstTimeShowHand() const { return counter < tutorialParts; }
    void startTutorial();
    // After the world has moved.
    void keepHandOnTarget() const;

    void lockPalette();

private:
    static constexpr int tutorialParts = 2;

    void selectColor(const Clip& swatch);
    void makePalletNeutral() const;
    void unlock(const Clip& swatch);
    Clip swatchFor(int number) const;

    void colorObj(const Clip& object, int number);
    void hintAt(int number);
    void advanceTutorial();
    void pointAt(const Clip& target, Point offset = {});
    void hideHand();

    Scope& scope;
    const File musicFile;
    const std::vector<Clip> swatches;
    const Clip handDrag, tutorialObject;
    const Finished finished;
    Clip currentDownColor = swatchFor(1);  // the current swatch
    int counter = 0;                       // parts painted in the whole game
    Clip handTarget;
    Point handOffset;
};

}  // namespace vombu::PreK
