// Builds as a source of a row, or with what a row's headers see; the tests add one include that runs upwards.
#ifdef PELMORA_MISUSE
#include PELMORA_MISUSE
#endif
