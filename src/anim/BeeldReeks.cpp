/*
 * Element 0 is only watched, never deleted; slot i of extra_ holds index i + 1, and those elements
 * are deleted with the array.
 */
#include "BeeldReeks.h"

BeeldReeks::BeeldReeks(Plaatje* element0) : nul_(element0) {
    const QString volNaam = element0->objectName();
    // For "imgAnimGif(0)" the name becomes "imgAnimGif".
    naam_ = volNaam.left(volNaam.indexOf('('));
}

BeeldReeks::~BeeldReeks() {
    OntlaadExtra();
}

Plaatje* BeeldReeks::Element(int index) const {
    return index == 0 ? nul_.data() : extra_.at(static_cast<size_t>(index - 1)).data();
}

Plaatje* BeeldReeks::Laad() {
    // Count() before the append is the new element's index.
    auto* e = new Plaatje(nul_->parentWidget(), ArrayNaam(naam_, Count()), nul_->geometry(),
                          nul_->hasScaledContents());
    e->hide();
    extra_.emplace_back(e);
    return e;
}

void BeeldReeks::OntlaadExtra() {
    for (const QPointer<Plaatje>& e : extra_) {
        delete e.data();
    }
    extra_.clear();
}
