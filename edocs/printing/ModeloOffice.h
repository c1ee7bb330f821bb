#pragma once
// An office document model (ODF or Office Open XML, kept in
// VORTA.MODELO_DOCUMENTO) filled by our own writer: each copy is the model
// with every "<<FIELD>>" placeholder of its text parts replaced by a value,
// also where the word processor split it across runs of one paragraph.
// The print screens of document models share it; no office program is
// driven to fill a model.
#include <map>
#include <string>
#include <vector>

#include "platform/office/Zip.h"

namespace vorta {

class TModeloOffice {
 public:
  // Reads the model stored under the file name `nomeArquivo`; false when it
  // has no name or is not an office file.
  bool Carrega(const std::string& nomeArquivo, const std::string& modelo);
  // The warning shown when a model cannot be read, worded for its program.
  std::string MensagemFalha() const;
  // Writes a copy to `destino` with the placeholders of `valores` (field
  // names in upper case) replaced; values are escaped for the XML.
  void Grava(const std::string& destino, const std::map<std::string, std::string>& valores) const;
  bool Word() const { return word_; }

 private:
  std::vector<ZipEntry> partes_;
  bool word_ = false;
};

}  // namespace vorta
