#pragma once
// The fixture of the e-Doc console tests: the frame's fixture, the document
// manager's stand-in on loopback (accepting the company's account) and the
// rows an invoiced shipment starts from - a company issuing NF-e with its
// manager parameters, a client in another state, a carrier, a product, the
// boletos' bank 1 (agreement 1234567, portfolio 17) - with
// helpers that invoice a romaneio through the invoicing stand-in (its notes
// are then in entry) and open the console on it.
#include <functional>
#include <string>
#include <vector>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/tests/FrameTest.h"
#include "platform/core/Format.h"
#include "platform/os/Shell.h"

namespace vorta {

class TF_eDoc;

// The calls left when the merged boleto print of a send is taken out.
std::vector<ArgumentVector> SemBoletos(const std::vector<ArgumentVector>& Chamadas);

class EdocsTest : public FrameTest {
 protected:
  EdocsTest();
  void TearDown() override;

  // The company's manager password: characters that a cookie or a form
  // would misread unless encoded.
  static constexpr const char* kSenha = "s3gr&do;x=1";

  // Invoices romaneio `numero` with `pedidos` orders of one item each (10 kg
  // of product 9 at 25,00); answers the NF-e ids of its notes in order.
  std::vector<int> Fatura(int numero, int pedidos = 1);
  // Invoices and sends the romaneio's notes; the authority keeps them in
  // processing.
  std::vector<int> EmProcessamento(int numero, int pedidos = 1);
  // Sets a column of the company's NF-e parameters (the value as SQL).
  void ParametroNFe(const std::string& coluna, const std::string& valor);
  void ParametroVendas(const std::string& coluna, const std::string& valor);

  // Creates the console into F_eDoc (freeing one left by an earlier call)
  // and opens it on the romaneio's notes;
  // `pessoa` works it while it is shown and the console closes afterwards.
  TF_eDoc& Romaneio(int numero, const std::function<void(TF_eDoc&)>& pessoa);
  // The same on one note.
  TF_eDoc& Nota(int id, const std::function<void(TF_eDoc&)>& pessoa);

  // Time zones a plant's state may have (as SQL, NULL when the state has
  // none) and the offset its documents' times then carry.
  struct Fuso {
    const char* doEstado;
    const char* escrito;
  };
  static constexpr Fuso kFusos[] = {
      {"'-03:00'", "-03:00"}, {"'-04:00'", "-04:00"}, {"'-05:00'", "-05:00"}, {"NULL", "-03:00"}};
  // The company's state takes that zone.
  void FusoDaEmpresa(const char* doEstado);

  // Columns of an NF-e row.
  std::string Situacao(int id);
  std::string Chave(int id);
  Variant Coluna(int id, const std::string& coluna);
  // The lines of the progress log, and those of one colour.
  std::vector<std::string> Log(const TF_eDoc& f) const;
  std::vector<std::string> Log(const TF_eDoc& f, TColor cor) const;
  // From now on every report previewed is closed at once and its text, as
  // pdftotext reads the PDF it would print, appended to `textos`.
  void LePreviews(std::vector<std::string>& textos);

  // The files the console handed to the desktop's print command; nothing is
  // started (a test may install a recorder of its own).
  std::vector<std::string> Impressos() const;
  ShellRecorder shell;

  // The manager's answers carry the test's clock.
  edoc::ManagerEdocStandIn manager{edoc::ManagerEdocStandIn::Opcoes{
      "|", 0, [this] { return FormatDateTime("dd/mm/yyyy hh:nn:ss", clock.Now()); },
      "Homologação", {}}};
};

}  // namespace vorta
