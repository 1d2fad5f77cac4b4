#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace klopselwoorden {

// The command line. Checking a list: prints one message for each faulty line and a last line
// that says whether Klopsel can use the list; 0 when every line is good, 1 when a line is
// faulty, 2 when nothing could be checked. With --maak: proposes the klankgroepen of plain
// words, one a line, writes the list (when named) and prints each proposal; 0 when every word
// was split for sure, 1 when a word was left out or is marked to look at, 2 when nothing was
// made. Everything goes to `uit`, so a teacher sees it in one place.
int VoerUit(const std::vector<std::string>& argumenten, std::ostream& uit,
            const std::string& standaardUitzonderingen);

} // namespace klopselwoorden
