/*
 * Moves the orders and outgoing notes of several romaneios into one, once the clerk confirms over
 * a read-only list. The set to merge comes from the key 14 rows of VORTA.CLAUSULA_IN, while the
 * grid shows the data set behind DS_Romaneios, so both must describe the same romaneios.
 * B_AgruparClick picks the destination first, then moves the orders one at a time and the notes
 * with one statement inside a single transaction. It closes the dialog with mrOk only after that
 * work has returned.
 */
#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {

// Set by whoever creates the dialog; the destructor clears it.
TF_Faturamento_Agrupar_Romaneios* F_Faturamento_Agrupar_Romaneios = nullptr;

namespace {

// The first romaneio handed over in key 14 receives the others.
const char* const kDestino = R"sql(
 SELECT MIN(NUMERO) RM FROM VORTA.CLAUSULA_IN WHERE CHAVE = 14
)sql";

// The destination's own orders are left out and so keep their loading order. The sort decides how
// the others are appended: orders 1 and 2 of romaneio 11 go in before order 1 of romaneio 12.
const char* const kPedidos = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO, PD.SEQUENCIAL_ROMANEIO, PD.SITUACAO, PD.CODIGO_EMPRESA
  FROM VORTA_VEN.PEDIDO PD
 WHERE PD.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 14)
   AND PD.SEQUENCIAL_ROMANEIO <> :DESTINO
 ORDER BY PD.SEQUENCIAL_ROMANEIO, PD.ORDEM_CARREGAMENTO
)sql";

// The right-hand sides read the row as it was before the update, so the previous romaneio is kept
// although the next assignment replaces it. The new loading order is counted among the
// destination's orders of the same situation and company: a highest value of 7 gives 8, and no
// such order gives 0 + 1 = 1.
const char* const kMovePedido = R"sql(
UPDATE VORTA_VEN.PEDIDO SET
       SEQUENCIAL_ROMANEIO_ANTERIOR = SEQUENCIAL_ROMANEIO,
       SEQUENCIAL_ROMANEIO = :DESTINO,
       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(P2.ORDEM_CARREGAMENTO), 0) + 1
                               FROM VORTA_VEN.PEDIDO P2
                              WHERE P2.SEQUENCIAL_ROMANEIO = :DESTINO
                                AND P2.SITUACAO = :SITUACAO
                                AND P2.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The destination is in the key 14 list too, so its own notes are simply given the number they
// already have.
const char* const kMoveNotas = R"sql(
 update VORTA_MAT.NOTA_SAIDA set SEQUENCIAL_ROMANEIO = :DESTINO
  where SEQUENCIAL_ROMANEIO in (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 14)
)sql";

}  // namespace

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Agrupar Romaneios";
  B_Agrupar = BotaoPlano(this, ToolBar1, "B_Agrupar", "&Agrupar",
                         &TF_Faturamento_Agrupar_Romaneios::B_AgruparClick);
  B_Cancelar = BotaoPlano(this, ToolBar1, "B_Cancelar", "&Cancelar",
                          &TF_Faturamento_Agrupar_Romaneios::B_CancelarClick);
  B_Sair->SetVisible(false);

  DS_Romaneios = make<TDataSource>(this, "DS_Romaneios");
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Romaneios);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1DBTableView1->OptionsView.Footer = true;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  auto coluna = [this](const char* campo, const char* titulo) {
    auto* c = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    return c;
  };
  coluna("SEQUENCIAL_ROMANEIO", "Romaneio")->SetSortOrder(soAscending);
  coluna("DATA_ROMANEIO", "Data");
  coluna("PEDIDOS", "Pedidos");
  coluna("NOTAS_FISCAIS", "Notas Fiscais");
  coluna("PLACA_VEICULO", "Placa");
  coluna("SEQUENCIAL_TRANSPORTADORA", "Transportadora");
  coluna("RAZAO_SOCIAL", "Razão Social");
  cxGrid1DBTableView1->DataController.FooterSummaryItems = {{"PEDIDOS", skSum, "00"},
                                                            {"NOTAS_FISCAIS", skSum, "00"}};
}

TF_Faturamento_Agrupar_Romaneios::~TF_Faturamento_Agrupar_Romaneios() {
  // Cleared only when it points to this instance, so that destroying another instance leaves the
  // pointer in use alone.
  if (F_Faturamento_Agrupar_Romaneios == this) F_Faturamento_Agrupar_Romaneios = nullptr;
}

void TF_Faturamento_Agrupar_Romaneios::B_AgruparClick(TObject*) {
  TDataSet* romaneios = DS_Romaneios->DataSet();
  if (!romaneios || !romaneios->Active() || romaneios->IsEmpty()) return;
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;

  auto alvo = AbreQuery(kDestino);
  const Variant destino = alvo->FieldByName("RM")->Value();
  // MIN over no rows still returns one row, holding null. A null therefore means that key 14 is
  // empty, and the dialog stays open with nothing written.
  if (destino.IsNull()) return;

  NaTransacao(*Session().FindDatabase("Data_Base"), [&] {
    // Order by order, so that each one goes after the orders already moved.
    auto pedidos = AbreQuery(kPedidos, {{"DESTINO", destino}});
    auto move = NovaQuery(kMovePedido);
    for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
      move->ParamByName("DESTINO").SetValue(destino);
      move->ParamByName("SITUACAO").SetValue(pedidos->FieldByName("SITUACAO")->Value());
      move->ParamByName("CODIGO_EMPRESA").SetValue(pedidos->FieldByName("CODIGO_EMPRESA")->Value());
      move->ParamByName("SEQUENCIAL_PEDIDO")
          .SetValue(pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
      move->ExecSQL();
    }
    auto notas = NovaQuery(kMoveNotas);
    notas->ParamByName("DESTINO").SetValue(destino);
    notas->ExecSQL();
  });
  // An exception leaving the transaction skips this, so the caller does not get mrOk for a
  // grouping that failed.
  SetModalResult(mrOk);
}

void TF_Faturamento_Agrupar_Romaneios::B_CancelarClick(TObject*) { SetModalResult(mrCancel); }

}  // namespace vorta
