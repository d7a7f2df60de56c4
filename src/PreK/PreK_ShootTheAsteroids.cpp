#include <algorithm>
#include <array>

#include "PreK/AsteroidsGame.hpp"

namespace vombu::PreK {

// One round for the bigger asteroids and one for the smaller. They come in pairs, to be compared.
class PreK_ShootTheAsteroids final : public AsteroidsGame {
public:
    explicit PreK_ShootTheAsteroids(Stage& stage)
        : AsteroidsGame(stage, {.rounds = 2,
                                .hitsPerRound = 5,
                                .firstFiveHeight = 0.25,
                                .lastFiveHeight = 0.17,
                                .spawnPeriod = 3500ms,
                                .startX = 1.5,
                                .praiseWord = "wonderful"}) {}

private:
    enum Kind { bigger, smaller };

    static constexpr std::array quesArr{"Shoot the Bigger asteroids",
                                        "Shoot the Smaller asteroids"};
    static constexpr std::array InstrArr{"shoot the bigger asteroids",
                                         "shoot the smaller asteroids"};
    static constexpr auto partnerDelay = 700ms;
    static constexpr auto markTime = 500ms;

    void begin() override {
        // The board is measured as drawn, before the layout sizes it.
        const double room = _height - _mainMc["question"].height();
        lane_arr = {room / 2.8, _height - room / 5};
        AsteroidsGame::begin();
    }

    std::span<const Clip> asteroidsOf(Kind kind) const {
        const std::size_t half = obj_arr.size() / 2;
        return std::span(obj_arr).subspan(kind * half, half);
    }

    void getQuestion() override {
        const bool big = quesran ? quesran == smaller : getRandom() == 0;
        const Kind asked = quesran.emplace(big ? bigger : smaller);
        showQuestion(quesArr.at(asked));
        _mainMc["question.example"].gotoAndStop(asked + 1);
        say(InstrArr.at(asked));
    }

    // A small asteroid takes either lane, and a big one follows it in the other.
    void onStnTimer() override {
        const Kind due = ++tmp_count % 2 == 1 ? bigger : smaller;
        lane = due == smaller || tmp_count == 1 ? getRandom() : 1 - lane;
        if (const Clip asteroid = spawn(asteroidsOf(due), lane_arr.at(lane))) WrongAnim(asteroid);
        if (due == smaller) round.after(partnerDelay, [this] { onStnTimer(); });
    }

    void onClick(const Clip& asteroid) override {
        if (std::ranges::count(asteroidsOf(quesran.value_or(bigger)), asteroid) > 0) {
            return shoot(asteroid);
        }
        asteroid["wrongAnim"].show();
        asteroid["wrongAnim"].gotoAndPlay(1);
        _mainMc["rocket.pilot"].gotoAndPlay("sad");
        playEffect("Sfx/SfxComputerError3");
        scope.after(markTime, [asteroid] { WrongAnim(asteroid); });
    }

    // Takes the wrong-size mark away.
    static void WrongAnim(const Clip& asteroid) { asteroid["wrongAnim"].hide(); }

    void acknowledgeHit(int /*hitsSoFar*/) override { playEffect("Sfx/SfxWindChime4"); }

    std::array<double, 2> lane_arr{};
    std::optional<Kind> quesran;  // the size asked for, once a round has begun
    int tmp_count = 0;            // spawns so far, over both rounds
    int lane = 0;                 // of the latest spawn
};

VOMBU_GAME(PreK_ShootTheAsteroids)

}  // namespace vombu::PreK
