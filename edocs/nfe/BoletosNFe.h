#pragma once
// The boletos of authorised notes. The company's default bank account
// decides the road: remittance 'SM' (or none) through the boleto generation
// dialog of the receivables screens, 'PM' and 'PA' through the boleto
// registration service, after each title got its number at the bank. Notes
// paid by duplicata get no boleto. A failure is written to the console's log
// and never stops the run that asked for the boletos; the hand-over lists
// are emptied on every way out.
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_eDoc;

class TBoletosNFe {
 public:
  explicit TBoletosNFe(TF_eDoc& console) : c_(console) {}

  // After a send: the boletos of the list's authorised notes by the default
  // account's remittance type.
  void processarBoletosNotas(TQuery& Notas);
  // Operacao 1 when the notes' boletos exist already (they are sent again).
  void gerarBoletosNotas(TQuery& Notas, int Operacao);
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
