#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace klopselwoorden {

// How wide a word stands on an exercise screen, in pixels at layout factor 1 (800 x 600).
class Woordbreedte {
public:
    virtual ~Woordbreedte() = default;
    virtual int Pixels(std::string_view woord) const = 0;
};

// Measures in the exercise screens' own word font, through Qt on the offscreen platform, so
// the checker needs no display.
class Lettermaat final : public Woordbreedte {
public:
    // Null when the system lacks Arial and its metric twin Liberation Sans; `gevonden` then
    // names the family the system would have drawn with instead (empty when this process
    // cannot measure fonts at all).
    static std::unique_ptr<Lettermaat> Laad(std::string& gevonden);
    ~Lettermaat() override;
    Lettermaat(const Lettermaat&) = delete;
    Lettermaat& operator=(const Lettermaat&) = delete;

    // Where the word's label or its ink ends, whichever is further right.
    int Pixels(std::string_view woord) const override;

private:
    struct Maat;
    explicit Lettermaat(std::unique_ptr<Maat> maat);
    std::unique_ptr<Maat> maat_;
};

// Pixels at layout factor 1 from a word's left edge to its row's first answer box, taken
// from the exercise screens' layout.
int RuimteVoorWoord();
// A word leaves at least this many pixels (at layout factor 1) before the first box, so its
// last letter never touches the box's edge.
inline constexpr int WitVoorVak = 6;

} // namespace klopselwoorden
