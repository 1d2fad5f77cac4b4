#include "AnimGif.h"
#include "AnimFixture.h"

#include <QMetaObject>
#include <random>

namespace {

using AnimGif = AnimFixture;

std::string verschil(const Plaatje* e, const QImage& verwacht) {
    return BeeldVerschil(e->Picture().toImage(), verwacht).toStdString();
}

std::string verschil(const Plaatje* e, int voorbeeld) {
    return verschil(e, VoorbeeldFrame(voorbeeld));
}

TEST_F(AnimGif, EenFrameGaatInElementNul) {
    LaatsteFrame = 77;
    const QPoint plaats = element0->pos();
    EXPECT_TRUE(LaadAnimGif(Schrijf("een.gif", BouwGif(VoorbeeldGif({10}))), *imgAnimGif));
    EXPECT_EQ(LaatsteFrame, 0);
    EXPECT_EQ(imgAnimGif->Count(), 1);
    EXPECT_EQ(element0->Tag, 100);
    EXPECT_EQ(element0->pos(), plaats);
    EXPECT_EQ(verschil(element0, 0), "");
    EXPECT_TRUE(Berichten().isEmpty());
}

TEST_F(AnimGif, ElkFrameKrijgtEigenElementTijdVerschuivingEnPixels) {
    ASSERT_TRUE(LaadAnimGif(Schrijf("drie.gif", BouwGif(VoorbeeldGif({10, 20, 30}))), *imgAnimGif));
    EXPECT_TRUE(Berichten().isEmpty());
    EXPECT_EQ(LaatsteFrame, 2);
    ASSERT_EQ(imgAnimGif->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Plaatje* e = imgAnimGif->Element(i);
        EXPECT_EQ(e->Tag, (i + 1) * 100);
        EXPECT_EQ(e->size(), element0->size());
        EXPECT_TRUE(e->hasScaledContents());
        EXPECT_EQ(e->parentWidget(), menu.get());
        EXPECT_EQ(e->isHidden(), i > 0);
        EXPECT_EQ(e, menu->findChild<Plaatje*>(ArrayNaam("imgAnimGif", i)));
        EXPECT_EQ(verschil(e, i), "");
    }
}

// A stretched element draws its frame at the element's size and moves it by
// the frame's offset at the same ratio, so the frames stand still against each
// other. Here, as in the delivered animation, 21 x 14 frames at small offsets
// shrink into the 140 x 93 control, or grow on a larger layout.
TEST_F(AnimGif, VerschuivingenSchalenMetDePlaatjes) {
    GifBeschrijving gif = VoorbeeldGif({10, 10, 10});
    gif.Breedte = 25;
    gif.Hoogte = 18;
    const QPoint verschuiving[] = {{0, 0}, {4, 3}, {2, 0}};
    for (int i = 0; i < 3; ++i) {
        gif.Frames[i] = GifFrame{
            verschuiving[i].x(), verschuiving[i].y(), 21, 14, 10, std::vector<int>(21 * 14, i + 1)};
    }
    const QString pad = Schrijf("kogels.gif", BouwGif(gif));
    const struct {
        double Factor;
        QSize Element;
        QPoint Tweede;
        QPoint Derde;
    } gevallen[] = {
        {1.0, {140, 93}, {27, 20}, {13, 0}},
        {1.73, {242, 161}, {46, 35}, {23, 0}},
        {2.0, {280, 186}, {53, 40}, {27, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Factor);
        Twips::ZetFactor(g.Factor);
        element0->setGeometry(Twips::Rect(9480, 6600, 2100, 1395));
        ASSERT_EQ(element0->size(), g.Element);
        ASSERT_TRUE(LaadAnimGif(pad, *imgAnimGif));
        EXPECT_EQ(imgAnimGif->Element(1)->pos() - element0->pos(), g.Tweede);
        EXPECT_EQ(imgAnimGif->Element(2)->pos() - element0->pos(), g.Derde);
    }
}

// An element that shows its picture unstretched moves by the offset itself.
TEST_F(AnimGif, EenNietUitgerektElementSchuiftMetDePixelsVanHetPlaatje) {
    element0->setScaledContents(false);
    ASSERT_TRUE(LaadAnimGif(Schrijf("drie.gif", BouwGif(VoorbeeldGif({10, 20, 30}))), *imgAnimGif));
    EXPECT_EQ(imgAnimGif->Element(1)->pos(), element0->pos() + QPoint(5, 3));
    EXPECT_EQ(imgAnimGif->Element(2)->pos(), element0->pos() + QPoint(2, 1));
}

TEST_F(AnimGif, DeEigenVerschuivingVanHetEersteFrameTeltNiet) {
    GifBeschrijving gif = VoorbeeldGif({10, 20});
    std::swap(gif.Frames[0], gif.Frames[1]); // the small frame at (5, 3) first
    const QPoint plaats = element0->pos();
    ASSERT_TRUE(LaadAnimGif(Schrijf("klein.gif", BouwGif(gif)), *imgAnimGif));
    EXPECT_EQ(element0->pos(), plaats);
    EXPECT_EQ(verschil(element0, 1), "");
    EXPECT_EQ(imgAnimGif->Element(1)->pos(), plaats);
    EXPECT_EQ(verschil(imgAnimGif->Element(1), 0), "");
}

TEST_F(AnimGif, BestandenZonderGraphicControlExtensionWordenGeweigerd) {
    GifBeschrijving zonderGce = VoorbeeldGif({10, 20});
    zonderGce.Gce = false;
    GifBeschrijving stil = VoorbeeldGif({0});
    stil.Versie = "87a";
    stil.Gce = false;
    stil.Netscape = false;
    const struct {
        const char* Naam;
        QByteArray Inhoud;
    } gevallen[] = {
        {"a GIF89a without extensions", BouwGif(zonderGce)},
        {"a GIF87a still picture", BouwGif(stil)},
        {"an empty file", QByteArray()},
        {"a marker but no GIF signature", QByteArray("PNG\x00\x21\xF9\x04\x00\x0A\x00\x00", 11)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        dialogen->Berichten.clear();
        ASSERT_TRUE(LaadAnimGif(Schrijf("oud.gif", BouwGif(VoorbeeldGif({10, 20}))), *imgAnimGif));
        const qint64 oudBeeld = element0->Picture().cacheKey();
        EXPECT_FALSE(LaadAnimGif(Schrijf("fout.gif", g.Inhoud), *imgAnimGif));
        EXPECT_EQ(Berichten(), QStringList{"This file is not a *.gif file"});
        EXPECT_EQ(LaatsteFrame, 1);
        // The old extra elements are already gone; element 0 keeps its picture.
        EXPECT_EQ(imgAnimGif->Count(), 1);
        EXPECT_EQ(element0->Picture().cacheKey(), oudBeeld);
    }
}

TEST_F(AnimGif, OntbrekendBestandVerandertNiets) {
    ASSERT_TRUE(LaadAnimGif(Schrijf("oud.gif", BouwGif(VoorbeeldGif({10, 20}))), *imgAnimGif));
    const QString weg = map.filePath("weg.gif");
    for (const QString& pad : {weg, QString(), map.path()}) {
        SCOPED_TRACE(pad.toStdString());
        dialogen->Berichten.clear();
        EXPECT_FALSE(LaadAnimGif(pad, *imgAnimGif));
        EXPECT_EQ(Berichten(), QStringList{"File " + pad + " not found"});
        EXPECT_EQ(imgAnimGif->Count(), 2);
        EXPECT_EQ(LaatsteFrame, 1);
    }
}

TEST_F(AnimGif, TweedeAanroepVerwijdertEerstDeElementenVanDeEerste) {
    ASSERT_TRUE(LaadAnimGif(Schrijf("drie.gif", BouwGif(VoorbeeldGif({10, 20, 30}))), *imgAnimGif));
    ASSERT_TRUE(LaadAnimGif(Schrijf("twee.gif", BouwGif(VoorbeeldGif({40, 50}))), *imgAnimGif));
    EXPECT_EQ(imgAnimGif->Count(), 2);
    EXPECT_EQ(LaatsteFrame, 1);
    EXPECT_EQ(imgAnimGif->Element(1)->Tag, 500);
    EXPECT_EQ(menu->findChildren<Plaatje*>().size(), 2);
    EXPECT_EQ(menu->findChild<Plaatje*>("imgAnimGif(2)"), nullptr);
}

TEST_F(AnimGif, LangeVertragingenGeldenOpElkFrameOokHetLaatste) {
    for (int lang : {3277, 65535}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(
            LaadAnimGif(Schrijf("lang.gif", BouwGif(VoorbeeldGif({lang, 20, lang}))), *imgAnimGif));
        EXPECT_TRUE(Berichten().isEmpty());
        EXPECT_EQ(imgAnimGif->Element(0)->Tag, lang * 10);
        EXPECT_EQ(imgAnimGif->Element(2)->Tag, lang * 10);
        EXPECT_EQ(verschil(imgAnimGif->Element(2), 2), "");
    }
}

TEST_F(AnimGif, MarkeringInDeLaatsteVierBytesGeeftGeenLaatsteFrame) {
    // A download cut off just after the third frame's extension began.
    const QByteArray heel = BouwGif(VoorbeeldGif({10, 20, 30}));
    const qsizetype derde = heel.lastIndexOf(QByteArray("\x00\x21\xF9", 3));
    ASSERT_TRUE(LaadAnimGif(Schrijf("kort.gif", heel.left(derde + 4)), *imgAnimGif));
    EXPECT_TRUE(Berichten().isEmpty());
    EXPECT_EQ(imgAnimGif->Count(), 2);
    EXPECT_EQ(LaatsteFrame, 1);
    EXPECT_EQ(verschil(imgAnimGif->Element(1), 1), "");
}

TEST_F(AnimGif, EersteExtensieNaEenByteNietNulHoortBijDeKop) {
    // No application block, and the colour table ends in blue (00 00 FF):
    // the first extension is no marker, so the first image joins the head and
    // every frame file decodes to that first image. Each element shows the part
    // of it under the rectangle its own piece names.
    GifBeschrijving gif = VoorbeeldGif({10, 20, 30});
    gif.Netscape = false;
    ASSERT_TRUE(LaadAnimGif(Schrijf("kop.gif", BouwGif(gif)), *imgAnimGif));
    EXPECT_EQ(LaatsteFrame, 1);
    ASSERT_EQ(imgAnimGif->Count(), 2);
    EXPECT_EQ(element0->Tag, 200);
    EXPECT_EQ(imgAnimGif->Element(1)->Tag, 300);
    const QImage eerste = VoorbeeldFrame(0);
    EXPECT_EQ(verschil(element0, eerste.copy(5, 3, 2, 1)), "");
    EXPECT_EQ(verschil(imgAnimGif->Element(1), eerste.copy(2, 1, 3, 2)), "");
}

// A 256-grey picture whose compressed data holds 00 21 F9 at data byte 9: a
// clear code (100000000) followed by the codes 144 and 62 packs into exactly
// those bytes when the clear starts on a byte boundary (code 8).
GifBeschrijving markerInData() {
    GifBeschrijving gif;
    gif.Breedte = 8;
    gif.Hoogte = 3;
    for (int i = 0; i < 256; ++i) {
        gif.Kleuren.push_back(QColor(i, i, i));
    }
    GifFrame f{0, 0, 8, 3, 10, {}};
    f.Codes = {256, 1, 2, 3, 4, 5, 6, 7, 256, 144, 62};
    for (int p = 11; p < 24 + 2; ++p) {
        f.Codes.push_back(p);
    }
    f.Codes.push_back(257);
    gif.Frames.push_back(f);
    return gif;
}

TEST_F(AnimGif, MarkeringInBeelddataKniptHetFrame) {
    const QByteArray bytes = BouwGif(markerInData());
    ASSERT_EQ(bytes.count(QByteArray("\x00\x21\xF9", 3)), 2);
    QImage heel;
    ASSERT_TRUE(heel.loadFromData(bytes, "GIF")); // a valid picture as a whole
    ASSERT_EQ(qGray(heel.pixel(7, 0)), 144);
    LaatsteFrame = 77;
    EXPECT_FALSE(LaadAnimGif(Schrijf("data.gif", bytes), *imgAnimGif));
    // Frame 1 ends at the marker: its first seven pixels, then background.
    const QImage eerste = element0->Picture().toImage();
    EXPECT_EQ(qGray(eerste.pixel(6, 0)), 7);
    EXPECT_EQ(qGray(eerste.pixel(7, 0)), 0);
    // The rest of the data, read as a frame of its own, does not decode.
    EXPECT_EQ(Berichten(), QStringList{"Error No. 481 when reading file"});
    EXPECT_EQ(imgAnimGif->Count(), 2);
    EXPECT_EQ(LaatsteFrame, 77);
}

TEST_F(AnimGif, TeKortStukEindigtMetEenFoutEnHoudtEerdereFrames) {
    // Two extensions in a row: the piece between them has 8 bytes, too few
    // for the offset a second frame needs.
    QByteArray bytes = BouwGif(VoorbeeldGif({10, 20}));
    const qsizetype tweede = bytes.lastIndexOf(QByteArray("\x00\x21\xF9", 3));
    bytes.insert(tweede + 1, QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8));
    LaatsteFrame = 77;
    EXPECT_FALSE(LaadAnimGif(Schrijf("dubbel.gif", bytes), *imgAnimGif));
    EXPECT_EQ(Berichten(), QStringList{"Error No. 5 when reading file"});
    EXPECT_EQ(imgAnimGif->Count(), 1);
    EXPECT_EQ(verschil(element0, 0), "");
    EXPECT_EQ(LaatsteFrame, 77);
}

TEST_F(AnimGif, EersteStukHeeftAlleenZijnVertragingNodig) {
    const QByteArray gif = BouwGif(VoorbeeldGif({10}));
    const QByteArray kop = gif.left(gif.indexOf(QByteArray("\x00\x21\xF9", 3)) + 2);
    // The file's last two bytes are never part of a piece: this piece has
    // four bytes, one too few for the delay.
    LaatsteFrame = 77;
    EXPECT_FALSE(LaadAnimGif(Schrijf("vier.gif", kop + QByteArray("\xF9\x04\x00\x0A\x00\x3B", 6)),
                             *imgAnimGif));
    // A five-byte piece: the delay is read, then the frame does not decode.
    EXPECT_FALSE(LaadAnimGif(
        Schrijf("vijf.gif", kop + QByteArray("\xF9\x04\x00\x0A\x00\x00\x3B", 7)), *imgAnimGif));
    EXPECT_EQ(element0->Tag, 100);
    EXPECT_EQ(Berichten(),
              (QStringList{"Error No. 5 when reading file", "Error No. 481 when reading file"}));
    EXPECT_EQ(LaatsteFrame, 77);
}

// Every cut-off and every scrambled file ends in success or in exactly one
// message, and success always leaves LaatsteFrame on the last element.
TEST_F(AnimGif, AfgekapteEnWillekeurigeBestandenGevenAntwoordNooitEenCrash) {
    const QByteArray heel = BouwGif(VoorbeeldGif({10, 20, 30}));
    std::vector<QByteArray> gevallen;
    for (qsizetype n = 0; n <= heel.size(); ++n) {
        gevallen.push_back(heel.left(n));
    }
    std::mt19937 toeval(12345);
    for (int i = 0; i < 200; ++i) {
        QByteArray b = heel;
        for (int j = 0; j < 8; ++j) {
            b[toeval() % b.size()] = static_cast<char>(toeval() % 256);
        }
        gevallen.push_back(b);
    }
    for (size_t i = 0; i < gevallen.size(); ++i) {
        SCOPED_TRACE(i);
        dialogen->Berichten.clear();
        const bool gelukt = LaadAnimGif(Schrijf("stuk.gif", gevallen[i]), *imgAnimGif);
        EXPECT_EQ(dialogen->Berichten.size(), gelukt ? 0u : 1u);
        if (gelukt) {
            EXPECT_EQ(LaatsteFrame, imgAnimGif->Count() - 1);
        }
    }
}

TEST_F(AnimGif, WachtendeGebeurtenissenLopenTussenDeFrames) {
    int elementenTijdensEvent = -1;
    QMetaObject::invokeMethod(
        menu.get(), [&] { elementenTijdensEvent = imgAnimGif->Count(); }, Qt::QueuedConnection);
    ASSERT_TRUE(LaadAnimGif(Schrijf("drie.gif", BouwGif(VoorbeeldGif({10, 20, 30}))), *imgAnimGif));
    // It ran inside the call, after the first frame was loaded.
    EXPECT_EQ(elementenTijdensEvent, 1);
}

} // namespace
