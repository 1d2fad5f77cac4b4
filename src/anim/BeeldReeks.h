#pragma once

#include "Besturing.h"

#include <QPointer>
#include <vector>

// An image-control array. Element 0 is a picture the screen built itself; the
// elements from 1 on are created here and removed again. A created element is
// named "<name>(k)" after element 0's name, takes over element 0's place, size
// and stretching, and starts hidden.
class BeeldReeks {
public:
    // `element0` must be named like an array element, e.g. "imgAnimGif(0)".
    explicit BeeldReeks(Plaatje* element0);
    ~BeeldReeks();
    BeeldReeks(const BeeldReeks&) = delete;
    BeeldReeks& operator=(const BeeldReeks&) = delete;

    int Count() const { return 1 + static_cast<int>(extra_.size()); }
    Plaatje* Element(int index) const;
    // Creates the next element, index Count().
    Plaatje* Laad();
    // Removes the elements 1 to Count() - 1; element 0 stays as it is.
    void OntlaadExtra();

private:
    QPointer<Plaatje> nul_;
    QString naam_;
    std::vector<QPointer<Plaatje>> extra_;
};
