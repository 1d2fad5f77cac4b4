#pragma once

// What a message box shows and what it answers: plain values that marking code
// can hand to the screens without knowing about dialogs.
enum class Pictogram { Informatie, Uitroep, Kritiek };
enum class Knoppen { OK, JaNee };
enum class Antwoord { OK, Ja, Nee };
