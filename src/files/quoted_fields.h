#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brevane::files {

// Reads comma-separated fields the way the data files are written: leading
// blanks of a field are skipped; a field that begins with a double quote
// runs to the next double quote (commas inside belong to the text) and the
// comma or line end after it is consumed; any other field runs to the next
// comma or line end. Line ends (CR LF, LF or CR) separate fields like
// commas. Text between a closing quote and the next comma or line end is
// dropped; a quote that is never closed runs to the end of the content.
// Bytes of any value, NUL included, are kept as they are. The reader only
// looks at the content, which must outlive it.
class FieldReader {
  public:
    explicit FieldReader(std::string_view content) : content_(content) {}

    // False, and field untouched, when the content ends before the field.
    bool readText(std::string& field);
    // A number in decimal (optional sign, digits, optional point and
    // fraction; whatever follows is ignored), rounded to the nearest integer
    // (a half to the even neighbour) and kept within -32768..32767; a field
    // that is not a number reads as 0. False, and value untouched, when the
    // content ends before the field.
    bool readInteger(int& value);

  private:
    std::string_view content_;
    std::size_t position_ = 0;
};

// A text field in double quotes. The format cannot carry a double quote
// inside a field, so one in the text is written as an apostrophe. Call it
// as files::quoted: unqualified, a std::string argument finds std::quoted.
std::string quoted(std::string_view text);

// Fields joined by single commas.
std::string joinFields(const std::vector<std::string>& fields);

} // namespace brevane::files
