#pragma once

#include <optional>
#include <set>

#include "rhymes/TapSoundClass.hpp"

namespace vombu::rhymes {

// Makes the figures of a scene answer taps, going by their names and frame labels.
// docs/rhymes.md lists the kinds of figure.
class TAPDocClass {
public:
    TAPDocClass(Stage& stage, Scope& owner);

    void setWidth(double width) { W = width; }
    void setHeight(double height) { H = height; }

    // A scene is set up by `setAll`, a call for each of its figures, and `divideAllClips`.

    void setAll();
    void innerClipSet(const Clip& group);
    void tapClipSet(const Clip& clip) { enlist(clip, tapClipArr); }
    void loopClipSet(const Clip& clip) { enlist(clip, loopClipArr); }
    void syncClipSet(const Clip& clip) { enlist(clip, syncClipArr); }
    void onlySoundClipSet(const Clip& clip) { enlist(clip, osClipArr); }
    void divideAllClips();

    // Once in every frame.
    void manageAndStop();
    // Ends what the last scene has left waiting or sounding.
    void removeTAPStuff();

    TapSoundClass tapSound;
    std::string mctap;  // the name of the clip that was tapped last

private:
    // A "_SYNC_D" clip holds its move back until its partner leans to the side that was tapped.
    struct Wait {
        Clip syncInnerChild, rightleftClip;
        std::string rightleftName;
    };

    static void enlist(const Clip& clip, std::vector<Clip>& list);
    void armLoop(const Clip& clip);

    void announceTap(const Clip& clip);
    void tapPlay(const Clip& clip);
    void loopPlay(const Clip& clip);
    void syncPlay(const Clip& clip, const Clip& tappedPart);
    void onlySoundPlay(const Clip& clip);

    void tapClipStop(const Clip& clip);
    void runClips(const Clip& runner) const;
    void returnToRest(const Clip& clip, const Clip& parent);
    void loopClipStop(const Clip& clip);
    void syncClipStop(const Clip& clip);
    static void innerClipStop(const Clip& group);
    void osClipStop(const Clip& clip);
    void setLEFTRIGHTClip();
    void playLabelSound(const Clip& clip);
    // Starts every tap clip that has a label of this name.
    void getAllClipLabels(const std::string& name);

    void pauseGroup(const Clip& group);
    // Whether it was locked.
    bool unlock(const Clip& clip) { return dic.erase(clip.name()) > 0; }

    Stage& stage;
    Scope handlers;
    double W = 0, H = 0;  // of the screen
    std::vector<Clip> tapClipArr, loopClipArr, syncClipArr, osClipArr, innerClipArr;
    std::set<std::string> dic;  // the names of the locked clips
    std::optional<Wait> wait;
};

}  // namespace vombu::rhymes
