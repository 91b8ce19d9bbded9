#pragma once
#include <hpdf.h>
#include <string>

namespace brevane {

// The libharu functions the PDF documents use, taken from the library when
// the first document is made, so that a program that never draws a PDF
// never maps it (nor the image and compression libraries it brings).
struct PdfLibrary {
    decltype(&HPDF_New) New = nullptr;
    decltype(&HPDF_Free) Free = nullptr;
    decltype(&HPDF_SetCompressionMode) SetCompressionMode = nullptr;
    decltype(&HPDF_SetInfoAttr) SetInfoAttr = nullptr;
    decltype(&HPDF_AddPage) AddPage = nullptr;
    decltype(&HPDF_GetFont) GetFont = nullptr;
    decltype(&HPDF_Page_SetWidth) Page_SetWidth = nullptr;
    decltype(&HPDF_Page_SetHeight) Page_SetHeight = nullptr;
    decltype(&HPDF_Page_SetLineWidth) Page_SetLineWidth = nullptr;
    decltype(&HPDF_Page_BeginText) Page_BeginText = nullptr;
    decltype(&HPDF_Page_SetFontAndSize) Page_SetFontAndSize = nullptr;
    decltype(&HPDF_Page_SetHorizontalScalling) Page_SetHorizontalScalling = nullptr;
    decltype(&HPDF_Page_TextOut) Page_TextOut = nullptr;
    decltype(&HPDF_Page_EndText) Page_EndText = nullptr;
    decltype(&HPDF_Page_MoveTo) Page_MoveTo = nullptr;
    decltype(&HPDF_Page_LineTo) Page_LineTo = nullptr;
    decltype(&HPDF_Page_Stroke) Page_Stroke = nullptr;
    decltype(&HPDF_SaveToStream) SaveToStream = nullptr;
    decltype(&HPDF_GetStreamSize) GetStreamSize = nullptr;
    decltype(&HPDF_ResetStream) ResetStream = nullptr;
    decltype(&HPDF_ReadFromStream) ReadFromStream = nullptr;
};

// The file name of the libharu the program was built with (its soname).
const char* pdfLibraryFile();

// The library of the file, found as the dynamic loader finds a soname,
// loaded at the first call that succeeds and kept for the program's life.
// Null when it cannot be loaded or lacks one of the functions; the reason
// is then the loader's, naming the file ("libhpdf-2.3.0.so: cannot open
// shared object file: ...").
const PdfLibrary* loadPdfLibrary(const std::string& file, std::string& reason);

} // namespace brevane
