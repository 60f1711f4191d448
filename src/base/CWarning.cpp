/*
 * Clears where a warning points while leaving its text untouched.
 */
#include "base/CWarning.h"

void CWarning::Reset()
{
    locator = -1;
    code1 = 0;
    code2 = 0;
}
