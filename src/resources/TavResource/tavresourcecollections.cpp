// SPDX-License-Identifier: LGPL-2.1-or-later
// Registers the seven resource collections for as long as the library is loaded.
//
// rcc's generated files would each register themselves from a static object of their own, in
// whatever order the linker happens to place them. CMakeLists.txt compiles those objects out,
// so the order below, 1 to 7 at load and 7 to 1 at unload, is this file's alone.

int qInitResources_tavresource_stylesheets();
int qInitResources_tavresource_cpuscore();
int qInitResources_tavresource_userinfo();
int qInitResources_tavresource_fonts();
int qInitResources_tavresource_html();
int qInitResources_tavresource_pinyin();
int qInitResources_tavresource_theme();

int qCleanupResources_tavresource_stylesheets();
int qCleanupResources_tavresource_cpuscore();
int qCleanupResources_tavresource_userinfo();
int qCleanupResources_tavresource_fonts();
int qCleanupResources_tavresource_html();
int qCleanupResources_tavresource_pinyin();
int qCleanupResources_tavresource_theme();

namespace {

struct ResourceCollections
{
    ResourceCollections()
    {
        qInitResources_tavresource_stylesheets();
        qInitResources_tavresource_cpuscore();
        qInitResources_tavresource_userinfo();
        qInitResources_tavresource_fonts();
        qInitResources_tavresource_html();
        qInitResources_tavresource_pinyin();
        qInitResources_tavresource_theme();
    }

    ~ResourceCollections()
    {
        qCleanupResources_tavresource_theme();
        qCleanupResources_tavresource_pinyin();
        qCleanupResources_tavresource_html();
        qCleanupResources_tavresource_fonts();
        qCleanupResources_tavresource_userinfo();
        qCleanupResources_tavresource_cpuscore();
        qCleanupResources_tavresource_stylesheets();
    }
};

const ResourceCollections collections;

} // namespace
