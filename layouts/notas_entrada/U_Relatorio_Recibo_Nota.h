#pragma once
// The materials receipt of an incoming note, in landscape: the note, its
// supplier, the purchase orders delivered with it, who authorised and who
// executed them and who received the goods, then every item with the
// quantity of the note and the quantity counted.
//
// The opener empties the four value labels, sets sequencial_nota on the four
// queries and opens them, writes the receiving user into QRLabel22, then
// prints without preview and frees the report.
#include <memory>
#include <string>

#include "platform/core/Classes.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TPrintDialog;
class TQuery;
class TReportItem;

class TF_Relatorio_Recibo_Nota : public TComponent {
 public:
  explicit TF_Relatorio_Recibo_Nota(TComponent* owner);
  ~TF_Relatorio_Recibo_Nota() override;

  TQuery* Q_Recibo{};
  TQuery* Q_Ordem_Compra{};
  TQuery* Q_Autorizante{};
  TQuery* Q_Executor{};
  // Purchase orders, authorising, executing and receiving users.
  TReportItem* QRLabel9{};
  TReportItem* QRLabel20{};
  TReportItem* QRLabel21{};
  TReportItem* QRLabel22{};

  TBandedReport& Report() { return *report_; }

 private:
  void QRBand1BeforePrint();

  std::unique_ptr<TBandedReport> report_;
  std::unique_ptr<TDataSetPipeline> recibo_;
};

// The receipt of the note printed as its list prints it, once the receiving
// user has confirmed with the password: `Receptor` names him, `Copias` the
// printer dialog's copies.
void ImprimeReciboNota(TComponent* Dono, double SequencialNota, const std::string& Receptor,
                       int Copias);

// An incoming-note list's receipt of its current note `SequencialNota`: the
// clerk who receives the goods proves it is he with his password (the user
// field is not his to change), then the list's printer dialog `Impressora`
// is confirmed; either cancelled prints nothing.
void ReciboNotaConfirmado(TComponent* Lista, TPrintDialog& Impressora, double SequencialNota);

}  // namespace vorta
