// SPDX-License-Identifier: LGPL-2.1-or-later
// Linked into every test that links the library. A test may use nothing of it but its resources,
// and a linker drops a library that nothing refers to (a Windows linker imports only what is
// referenced): this reference keeps it, so that its collections are registered while the test
// runs.
#include <tavskin.h>

extern TavSkin *(*const tavTestKeepsTheLibrary)();
TavSkin *(*const tavTestKeepsTheLibrary)() = &TavSkin::instance;
