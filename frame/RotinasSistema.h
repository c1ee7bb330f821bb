#pragma once
// The frame's routines on file names, file sizes and the workstation that
// need no form.
#include <cstdint>
#include <string>

namespace vorta {

// Every double quote and each of * / : < > ? \ | becomes "-", so that a
// document number or a customer name can be used as a file name.
std::string NomeArquivoValido(const std::string& Texto);

// The file's size in bytes; -1 when it does not exist.
int64_t TamanhoArquivoBytes(const std::string& arquivo);
// The file's size as the attachment lists show it: "#.## Gb" above
// 1073741824 bytes, "#.## Mb" above 1048576, "#.## bytes" up to 1024, else
// "#.## Kb" (decimal comma; an empty number for 0, as the pattern gives).
std::string getTamanhoArquivoFormatado(const std::string& Caminho);
// The same text for a size already known.
std::string TamanhoFormatado(int64_t Bytes);

// The workstation's name, upper-cased: the remote-desktop client's name
// ("ClientName", trimmed), or the computer's own name when that is empty,
// "Console", "MS Sans Serif", shorter than 4 characters or holds "?" or "ÿ"
// (what a console session or a garbled client reports).
std::string NomeEstacao();

}  // namespace vorta
