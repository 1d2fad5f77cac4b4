#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace klopselwoorden {

// The command line: prints bad lines to uit, problems with the tool's own input to fout.
// Returns 0 when every line is good, 1 when any is bad, 2 for a usage error or unreadable input.
int VoerUit(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
            const std::string& standaardUitzonderingen);

} // namespace klopselwoorden
