#include "AnimFixture.h"
#include "AnimGif.h"

// What a few bytes of GIF may cost. Fuzzing found a 449-byte file whose frames
// each decoded to a 66 MB logical screen and were kept whole, until the menu
// held gigabytes; decoding is now bounded per frame and for the whole array.
namespace {

using AnimGifGeheugen = AnimFixture;

// A GIF of `frames` one-pixel frames on a logical screen of `breedte` x `hoogte`.
GifBeschrijving schermGif(int breedte, int hoogte, int frames) {
    GifBeschrijving gif = VoorbeeldGif(std::vector<int>(static_cast<size_t>(frames), 10));
    gif.Breedte = breedte;
    gif.Hoogte = hoogte;
    for (GifFrame& f : gif.Frames) {
        f = GifFrame{0, 0, 1, 1, 10, {1}};
    }
    return gif;
}

// A comment between each Graphic Control Extension and its image: the bytes
// after the extension are then no image descriptor, so each element keeps the
// whole decoded screen, as it did for the file the fuzzer found.
QByteArray metCommentaar(QByteArray gif) {
    const QByteArray gce("\x21\xF9\x04", 3);
    for (qsizetype i = gif.indexOf(gce); i >= 0; i = gif.indexOf(gce, i + 1)) {
        gif.insert(i + 8, QByteArray("\x21\xFE\x01X\x00", 5));
    }
    return gif;
}

// Every loaded frame as it costs once shown: its picture, and the copy at the
// element's size that a stretched element keeps to draw it.
qint64 kosten(const BeeldReeks& frames) {
    qint64 bytes = 0;
    for (int i = 0; i < frames.Count(); ++i) {
        const Plaatje* e = frames.Element(i);
        if (!e->Picture().isNull()) {
            bytes += e->Picture().toImage().sizeInBytes() + qint64(e->width()) * e->height() * 4;
        }
    }
    return bytes;
}

TEST_F(AnimGifGeheugen, EenReusachtigLogischSchermDecodeertNiet) {
    // 4000 x 4000 pixels would take 64 MB for a picture of one pixel.
    const QByteArray gif = BouwGif(schermGif(4000, 4000, 1));
    ASSERT_LT(gif.size(), 100);
    EXPECT_FALSE(LaadAnimGif(Schrijf("groot.gif", gif), *imgAnimGif));
    EXPECT_EQ(Berichten(), QStringList{"Error No. 481 when reading file"});
}

TEST_F(AnimGifGeheugen, FramesSamenBlijvenBinnenHunBudget) {
    // Each whole 1000 x 1000 screen takes 4 MB: the budget holds 16 of them.
    LaatsteFrame = 77;
    const QByteArray gif = metCommentaar(BouwGif(schermGif(1000, 1000, 20)));
    EXPECT_FALSE(LaadAnimGif(Schrijf("veel.gif", gif), *imgAnimGif));
    EXPECT_EQ(Berichten(), QStringList{"Error No. 7 when reading file"});
    EXPECT_EQ(LaatsteFrame, 77);
    EXPECT_LE(kosten(*imgAnimGif), MaxFrameBytes);
    EXPECT_EQ(imgAnimGif->Element(0)->Picture().size(), QSize(1000, 1000));

    // The same frames on a small screen load whole.
    dialogen->Berichten.clear();
    EXPECT_TRUE(LaadAnimGif(Schrijf("klein.gif", metCommentaar(BouwGif(schermGif(100, 100, 20)))),
                            *imgAnimGif));
    EXPECT_TRUE(Berichten().isEmpty());
    EXPECT_EQ(LaatsteFrame, 19);
}

// A 1 MB file of 50,000 one-pixel frames made as many image controls, each
// keeping a copy at its own size once it had been shown: the menu grew by
// megabytes a second. The frames are bounded in number, and what they cost on
// screen counts against the budget, at any layout scale.
TEST_F(AnimGifGeheugen, VeelPiepkleineFramesBlijvenBinnenHetBudget) {
    const struct {
        double Factor;
        int Frames;
    } gevallen[] = {
        {1.0, 3000}, // bounded by the number of frames
        {1.73, 600}, // fewer frames, but their copies at 242 x 161 exceed the budget
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Factor);
        dialogen->Berichten.clear();
        Twips::ZetFactor(g.Factor);
        element0->setGeometry(Twips::Rect(9480, 6600, 2100, 1395));
        LaatsteFrame = 77;
        EXPECT_FALSE(
            LaadAnimGif(Schrijf("korrels.gif", BouwGif(schermGif(1, 1, g.Frames))), *imgAnimGif));
        EXPECT_EQ(Berichten(), QStringList{"Error No. 7 when reading file"});
        EXPECT_EQ(LaatsteFrame, 77);
        EXPECT_LE(imgAnimGif->Count(), MaxFrames);
        EXPECT_LE(kosten(*imgAnimGif), MaxFrameBytes);
    }
}

} // namespace
