#pragma once
// "Documentos Inconsistentes": the company's invoiced outgoing notes whose
// electronic document is in one state (not yet authorised, in contingency,
// denied, cancelled, or shipments not fully printed), opened from a tile of
// the invoicing screen's dashboard. The invoicing screen switches the
// query's criteria blocks on (AtivaCriterio), binds CODIGO_EMPRESA and
// DATA_FATURAMENTO, opens it and shows the list:
//
//   auto lista = make<TF_DocumentosInconsistentes>(nullptr, "F_DocumentosInconsistentes");
//   AtivaCriterio(lista->Q_DocumentosInconsistentes, {"CRITERIO-DATA-SAIDA"}, true);
//   lista->ExibirNotas = [](TDateTime menor, TDateTime maior) { ... };
//
// "Exibir Notas" lists the shipments under VORTA.CLAUSULA_IN key 99 and
// hands them to the invoicing screen through ExibirNotas: this library
// does not know that screen.
#include <functional>

#include "frame/C_Consult_Form5.h"
#include "platform/core/DateTime.h"

namespace vorta {

class TQuery;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
 public:
  explicit TF_DocumentosInconsistentes(TComponent* owner);

  TQuery* Q_DocumentosInconsistentes{};
  TDataSource* DS_DocumentosInconsistentes{};
  TcxGrid* grdDocumentos{};
  TcxGridDBTableView* grdDocumentosDBTableView1{};

  // Every criteria block of the query, for a caller that switches them all
  // off before choosing.
  static const std::vector<std::string>& Criterios();

  // Shows the shipments of key 99 on the invoicing screen, whose period
  // becomes the listed shipments' first to last day.
  std::function<void(TDateTime menor, TDateTime maior)> ExibirNotas;

  void B_LocalizaClick(TObject* Sender) override;  // "Exibir Notas"
};

}  // namespace vorta
