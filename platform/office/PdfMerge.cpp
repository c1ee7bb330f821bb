#include "platform/office/PdfMerge.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

std::unique_ptr<QPDF> Open(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw Exception("Arquivo PDF não encontrado: '" + path + "'");
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);
  try {
    pdf->processFile(path.c_str());
  } catch (const std::exception& e) {
    throw Exception("Arquivo PDF inválido: '" + path + "': " + e.what());
  }
  return pdf;
}

}  // namespace

void MergePdf(const std::vector<std::string>& inputs, const std::string& output) {
  if (inputs.empty()) throw Exception("Nenhum arquivo PDF para mesclar");

  // Pages are copied lazily from their files at write time, so every input
  // stays open until the output is written.
  std::vector<std::unique_ptr<QPDF>> sources;
  QPDF merged;
  merged.emptyPDF();
  QPDFPageDocumentHelper pages(merged);
  for (const std::string& path : inputs) {
    sources.push_back(Open(path));
    try {
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources.back()).getAllPages())
        pages.addPage(page, false);
    } catch (const std::exception& e) {
      throw Exception("Arquivo PDF inválido: '" + path + "': " + e.what());
    }
  }

  // Written beside the output and renamed over it, so that an output that is
  // also an input is read whole before it is replaced, and a failure leaves
  // no half-written file.
  const std::string partial = output + ".parcial";
  try {
    QPDFWriter writer(merged, partial.c_str());
    writer.write();
  } catch (const std::exception& e) {
    std::remove(partial.c_str());
    throw Exception("Não foi possível gravar o PDF '" + output + "': " + e.what());
  }
  std::error_code ec;
  std::filesystem::rename(partial, output, ec);
  if (ec) {
    std::remove(partial.c_str());
    throw Exception("Não foi possível gravar o PDF '" + output + "': " + ec.message());
  }
}

int PdfPageCount(const std::string& path) {
  auto pdf = Open(path);
  try {
    return static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
  } catch (const std::exception& e) {
    throw Exception("Arquivo PDF inválido: '" + path + "': " + e.what());
  }
}

}  // namespace vorta
