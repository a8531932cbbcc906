// The optimising passes of zarvo-as (see docs/lineforms.md, "Passes").
#include "pic.h"

namespace zarvo::tools {

void optimize(std::vector<Ins>& code, const OptOptions& opt) {
    (void)code;
    (void)opt;
}

}  // namespace zarvo::tools
