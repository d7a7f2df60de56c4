// The reader of "RhymeData.xml".

#include "shell/RhymeData.hpp"

#include "Rig.hpp"

namespace vombu::test {

void tryInput(const std::string& input) {
    shell::parseRhymeData(input);
}

}  // namespace vombu::test
