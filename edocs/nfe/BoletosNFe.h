#pragma once
// The boletos of authorised notes. The company's default bank account
// decides the road: remittance 'SM' (or none) through the boleto generation
// dialog of the receivables screens, 'PM' and 'PA' through the boleto
// registration service, after each title got its number at the bank. Notes
// paid by duplicata get no boleto. A failure is written to the console's log
// and never stops the run that asked for the boletos; the hand-over lists
// are emptied on every way out.
#include <string>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_eDoc;

// While the console lives the boleto generator reads it through
// F_eDocBoleto: whether it shows, its visible page and its log.
class TBoletosNFe : public TConsoleBoleto {
 public:
  explicit TBoletosNFe(TF_eDoc& console);
  ~TBoletosNFe() override;

  bool ConsoleExibindo() const override;
  bool AbaNFeVisivel() const override;
  bool AbaNFSeVisivel() const override;
  void exibirLog(const std::string& Texto, TColor Cor) override;

  // After a send: the boletos of the list's authorised notes by the default
  // account's remittance type.
  void processarBoletosNotas(TQuery& Notas);
  // Operacao 1 when the notes' boletos exist already (they are sent again).
  void gerarBoletosNotas(TQuery& Notas, int Operacao);
  // The documents button: the boletos of the notes under key 9 shown (the
  // stored ones again), none e-mailed.
  void visualizarBoletosNotas();
  // Every account and charge kind of the titles that get boletos (the
  // outgoing notes under CLAUSULA_IN key 9) may print them; the first that
  // may not is warned. Titles the financing service took pass; a note paid
  // by duplicata holds nothing back.
  bool verificarHomologacaoContas();
  // The company's default account's remittance type; "SM" when none.
  std::string tipoRemessaContaPadrao();
  // The titles of the visible page's notes registered at the boleto
  // registration service.
  void incluirBoletosPlugBoleto();
  // The title's number at the bank, the next of its account, saved at once.
  void gerarNossoNumeroTitulo(const Variant& SequencialTitulo);

  // The notes under CLAUSULA_IN key 7 with their company, shipment,
  // distribution and whether they are paid by duplicata (DUPLICATA 'S'),
  // newest first.
  static Owned<TQuery> documentosFinanceiros();

 private:
  Variant empresa();
  TF_eDoc& c_;
};

}  // namespace vorta
