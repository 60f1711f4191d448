// A tiny shared library for the loading tests: one entry that answers a command, and a
// counter that shows whether the library was loaded afresh.
extern "C" __attribute__((visibility("default"))) int J9TEST_ENTRY(int command)
{
    static int calls = 0;
    ++calls;
    return command == 0 ? calls : -command;
}
