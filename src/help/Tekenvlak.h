#pragma once

#include <QFrame>
#include <QImage>

// A picture box with persistent drawing: it keeps the last image copied onto it
// and shows it inside its sunken border, also after being covered.
class Tekenvlak : public QFrame {
    Q_OBJECT
public:
    Tekenvlak(QWidget* ouder, const QString& naam, QRect plaats, QColor achtergrond);

    // The drawing area inside the border, in pixels.
    QSize Binnenmaat() const { return beeld_.size(); }
    // Copies `bron` onto the box in one block and shows it.
    void KopieerVan(const QImage& bron);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage beeld_;
};

// Copies the whole of `bron` onto `doel` at (0, 0) in one block, replacing what was there.
void KopieerBlok(const QImage& bron, QImage& doel);
