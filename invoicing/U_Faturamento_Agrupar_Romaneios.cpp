#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"

#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {

TF_Faturamento_Agrupar_Romaneios* F_Faturamento_Agrupar_Romaneios = nullptr;

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Agrupar Romaneios";
  B_Agrupar = make<TSpeedButton>(this, "B_Agrupar", ToolBar1);
  B_Agrupar->Caption = "&Agrupar";
  B_Agrupar->Flat = true;
  B_Agrupar->OnClick = [this](TObject* s) { B_AgruparClick(s); };
  B_Cancelar = make<TSpeedButton>(this, "B_Cancelar", ToolBar1);
  B_Cancelar->Caption = "&Cancelar";
  B_Cancelar->Flat = true;
  B_Cancelar->OnClick = [this](TObject* s) { B_CancelarClick(s); };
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
  if (F_Faturamento_Agrupar_Romaneios == this) F_Faturamento_Agrupar_Romaneios = nullptr;
}

void TF_Faturamento_Agrupar_Romaneios::B_AgruparClick(TObject*) {
  TDataSet* romaneios = DS_Romaneios->DataSet();
  if (!romaneios || !romaneios->Active() || romaneios->IsEmpty()) return;
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;

  auto alvo = AbreQuery(" SELECT MIN(NUMERO) RM FROM VORTA.CLAUSULA_IN WHERE CHAVE = 14 ");
  const Variant destino = alvo->FieldByName("RM")->Value();
  if (destino.IsNull()) return;

  TDatabase* banco = Session().FindDatabase("Data_Base");
  if (!banco->InTransaction()) banco->StartTransaction();
  try {
    // Order by order, so that each one goes after the orders already moved.
    auto pedidos = AbreQuery(
        "SELECT PD.SEQUENCIAL_PEDIDO, PD.SEQUENCIAL_ROMANEIO, PD.SITUACAO, PD.CODIGO_EMPRESA\n"
        "  FROM VORTA_VEN.PEDIDO PD\n"
        " WHERE PD.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = "
        "14)\n"
        "   AND PD.SEQUENCIAL_ROMANEIO <> :DESTINO\n"
        " ORDER BY PD.SEQUENCIAL_ROMANEIO, PD.ORDEM_CARREGAMENTO",
        {{"DESTINO", destino}});
    auto move = Create<TQuery>();
    move->DatabaseName = "Data_Base";
    move->SQL.SetText(
        "UPDATE VORTA_VEN.PEDIDO SET\n"
        "       SEQUENCIAL_ROMANEIO_ANTERIOR = SEQUENCIAL_ROMANEIO,\n"
        "       SEQUENCIAL_ROMANEIO = :DESTINO,\n"
        "       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(P2.ORDEM_CARREGAMENTO), 0) + 1\n"
        "                               FROM VORTA_VEN.PEDIDO P2\n"
        "                              WHERE P2.SEQUENCIAL_ROMANEIO = :DESTINO\n"
        "                                AND P2.SITUACAO = :SITUACAO\n"
        "                                AND P2.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
      move->ParamByName("DESTINO").SetValue(destino);
      move->ParamByName("SITUACAO").SetValue(pedidos->FieldByName("SITUACAO")->Value());
      move->ParamByName("CODIGO_EMPRESA").SetValue(pedidos->FieldByName("CODIGO_EMPRESA")->Value());
      move->ParamByName("SEQUENCIAL_PEDIDO")
          .SetValue(pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
      move->ExecSQL();
    }
    auto notas = Create<TQuery>();
    notas->DatabaseName = "Data_Base";
    notas->SQL.SetText(
        " update VORTA_MAT.NOTA_SAIDA set SEQUENCIAL_ROMANEIO = :DESTINO\n"
        "  where SEQUENCIAL_ROMANEIO in (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 14)");
    notas->ParamByName("DESTINO").SetValue(destino);
    notas->ExecSQL();
    banco->Commit();
  } catch (...) {
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  SetModalResult(mrOk);
}

void TF_Faturamento_Agrupar_Romaneios::B_CancelarClick(TObject*) { SetModalResult(mrCancel); }

}  // namespace vorta
