#pragma once

#include "Besturing.h"
#include "Dubbels.h"
#include "frmKlopsel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>

// An exercise screen worked the way a child works it: through its controls,
// found by their object names.

// Box `vak` (1..4) of row k: `reeks` is "txtAntwoord" or "txtOplossing".
inline QLineEdit* Vak(const QObject* scherm, const QString& reeks, int vak, int k) {
    return Kind<QLineEdit>(scherm, ArrayNaam(reeks + QString::number(vak), k));
}

// Types the right answer into every box, except that the first box of each
// row in `fout` gets an "x" after it.
inline void TypPagina(frmKlopsel& s, std::initializer_list<int> fout = {}) {
    for (int k = 0; k < 10; ++k) {
        for (int v = 1; v <= s.AantalVakken(); ++v) {
            QString tekst = Vak(&s, "txtOplossing", v, k)->text();
            if (std::find(fout.begin(), fout.end(), k) != fout.end() && v == 1) {
                tekst += "x";
            }
            QTest::keyClicks(Vak(&s, "txtAntwoord", v, k), tekst);
        }
    }
}

// Marks `paginas` pages, each after "Volgende" (a button that does nothing
// while it is off, as at the start of a series): answered right, or with
// every box left empty.
inline void SpeelPaginas(frmKlopsel& s, int paginas, bool typen = true) {
    for (int p = 0; p < paginas; ++p) {
        Kind<QPushButton>(&s, "cmdVolgende")->click();
        if (typen) {
            TypPagina(s);
        }
        Kind<QPushButton>(&s, "cmdJuist")->click();
    }
}
