/*
 * Cuts by plain searches for a three-byte marker. The head keeps the first marker's first two
 * bytes, and each piece begins at a marker's third byte, so head plus piece rejoin one whole
 * marker. The constructor finds the first marker and sets zoekStart_. VolgendStuk moves it on, and
 * LaatsteStuk takes the tail from wherever it stands.
 */
#include "GifSnijder.h"

#include <utility>

namespace {

// Searched as a three-byte array: as a C string the marker would end at its NUL.
const QByteArray Marker("\x00\x21\xF9", 3);

constexpr char BeeldScheiding = 0x2C;

int byteOp(const QByteArray& stuk, qsizetype i) {
    return static_cast<quint8>(stuk.at(i));
}

int woordOp(const QByteArray& stuk, qsizetype i) {
    // Little-endian: bytes 0x2C, 0x01 give 1 * 256 + 44 = 300.
    return byteOp(stuk, i + 1) * 256 + byteOp(stuk, i);
}

} // namespace

GifSnijder::GifSnijder(QByteArray inhoud) : inhoud_(std::move(inhoud)) {
    const qsizetype m1 = inhoud_.indexOf(Marker);
    markerGevonden_ = m1 >= 0;
    kop_ = markerGevonden_ ? inhoud_.left(m1 + 2) : inhoud_.left(1);
    zoekStart_ = markerGevonden_ ? m1 + 3 : inhoud_.size();
}

bool GifSnijder::IsGif() const {
    return markerGevonden_ && kop_.startsWith("GIF");
}

std::optional<QByteArray> GifSnijder::VolgendStuk() {
    const qsizetype m = inhoud_.indexOf(Marker, zoekStart_);
    if (m < 0) {
        return std::nullopt;
    }
    // Starts at zoekStart_ - 1, the previous marker's third byte, and ends after the next marker's
    // first two.
    QByteArray stuk = inhoud_.mid(zoekStart_ - 1, m + 2 - (zoekStart_ - 1));
    zoekStart_ = m + 3;
    return stuk;
}

QByteArray GifSnijder::LaatsteStuk() const {
    const qsizetype lengte = inhoud_.size();
    if (!markerGevonden_ || zoekStart_ >= lengte - 1) {
        return {};
    }
    return inhoud_.mid(zoekStart_ - 1, lengte - 1 - zoekStart_);
}

QByteArray FrameBestand(const QByteArray& gifKop, const QByteArray& stuk) {
    return gifKop + stuk;
}

std::optional<int> WeergaveTijd(const QByteArray& stuk) {
    if (stuk.size() < 5) {
        return std::nullopt;
    }
    // Delay bytes 0x0A, 0x00 give 10 hundredths, so 100 ms.
    return woordOp(stuk, 3) * 10;
}

std::optional<QPoint> FrameVerschuiving(const QByteArray& stuk) {
    if (stuk.size() < 12) {
        return std::nullopt;
    }
    return QPoint(woordOp(stuk, 8), woordOp(stuk, 10));
}

std::optional<QRect> FrameRechthoek(const QByteArray& stuk) {
    if (stuk.size() < 16 || stuk.at(7) != BeeldScheiding) {
        return std::nullopt;
    }
    return QRect(woordOp(stuk, 8), woordOp(stuk, 10), woordOp(stuk, 12), woordOp(stuk, 14));
}
