/*
 * Opens a shared library at run time and fills a table of function pointers from it by name, one
 * table for each file name. loadPdfLibrary looks among the tables it already holds; on a miss it
 * opens the file, has takeAll look up the functions and stores the table only when none is
 * lacking. A failure is not stored, so a later call tries again.
 */
#include "pdf_library.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

namespace brevane {

namespace {

std::string loaderFault() {
    // dlerror clears its message as it returns it, so it is called once and the result kept.
    const char* reason = dlerror();
    return reason != nullptr ? reason : "The PDF library could not be loaded";
}

template <typename Function> bool take(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

bool takeAll(void* handle, PdfLibrary& library) {
    // The chain stops at the first name not found, so the loader's message is about that one.
    return take(handle, "HPDF_New", library.New) && take(handle, "HPDF_Free", library.Free) &&
           take(handle, "HPDF_SetCompressionMode", library.SetCompressionMode) &&
           take(handle, "HPDF_SetInfoAttr", library.SetInfoAttr) &&
           take(handle, "HPDF_AddPage", library.AddPage) &&
           take(handle, "HPDF_GetFont", library.GetFont) &&
           take(handle, "HPDF_Page_SetWidth", library.Page_SetWidth) &&
           take(handle, "HPDF_Page_SetHeight", library.Page_SetHeight) &&
           take(handle, "HPDF_Page_SetLineWidth", library.Page_SetLineWidth) &&
           take(handle, "HPDF_Page_BeginText", library.Page_BeginText) &&
           take(handle, "HPDF_Page_SetFontAndSize", library.Page_SetFontAndSize) &&
           take(handle, "HPDF_Page_SetHorizontalScalling", library.Page_SetHorizontalScalling) &&
           take(handle, "HPDF_Page_TextOut", library.Page_TextOut) &&
           take(handle, "HPDF_Page_EndText", library.Page_EndText) &&
           take(handle, "HPDF_Page_MoveTo", library.Page_MoveTo) &&
           take(handle, "HPDF_Page_LineTo", library.Page_LineTo) &&
           take(handle, "HPDF_Page_Stroke", library.Page_Stroke) &&
           take(handle, "HPDF_SaveToStream", library.SaveToStream) &&
           take(handle, "HPDF_GetStreamSize", library.GetStreamSize) &&
           take(handle, "HPDF_ResetStream", library.ResetStream) &&
           take(handle, "HPDF_ReadFromStream", library.ReadFromStream);
}

} // namespace

const char* pdfLibraryFile() {
    return BREVANE_PDF_LIBRARY;
}

const PdfLibrary* loadPdfLibrary(const std::string& file, std::string& reason) {
    static std::mutex guard;
    static std::map<std::string, PdfLibrary> loaded;
    // Held through the load too, so two threads cannot both open the same file.
    const std::lock_guard<std::mutex> lock(guard);
    if (const auto found = loaded.find(file); found != loaded.end()) return &found->second;
    // RTLD_NOW makes an unresolved function fail here, not later in a drawing call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        reason = loaderFault();
        return nullptr;
    }
    PdfLibrary library;
    if (!takeAll(handle, library)) {
        // Read before dlclose, which can replace the message.
        reason = loaderFault();
        dlclose(handle);
        return nullptr;
    }
    // Map entries stay put when others are added, so pointers handed out earlier remain valid.
    return &loaded.emplace(file, library).first->second;
}

} // namespace brevane
