#pragma once
// Text encodings: storage is UTF-8; the original counted UTF-16 code units
// (lengths, padding, "one byte per character" digests) and wrote printer
// files in Windows-1252.
#include <string>
#include <string_view>

namespace vorta {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
int Utf16Length(std::string_view utf8);
// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// XML text for a peer that reads ISO-8859-1: characters beyond it become
// numeric character references, so the document keeps every character
// (valid for text and attribute values, as markup is ASCII).
std::string Utf8ToLatin1Xml(std::string_view utf8);
std::string Latin1ToUtf8(std::string_view latin1);
// A text file's bytes as UTF-8: a UTF-8 or UTF-16 byte-order mark decides
// (and is dropped); otherwise valid UTF-8 stays as it is and anything else
// is read as Windows-1252, as files written on the plant's desktops are.
std::string TextFileToUtf8(std::string_view raw);

// RFC 4648 Base64 (standard alphabet, "=" padding) of the bytes, on one line.
std::string Base64Encode(std::string_view bytes);
// The bytes of a Base64 text; blanks and line breaks between the groups are
// skipped. Any other character outside the alphabet, or a text that does not
// end on a whole group, raises EConvertError: a damaged file is refused, never
// decoded into other bytes.
std::string Base64Decode(std::string_view text);

}  // namespace vorta
