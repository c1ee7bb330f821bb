#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/RotinasBD.h"
#include "platform/core/Format.h"

namespace vorta {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Inconsistências Contábeis";
  Width = 885;
  Height = 560;

  B_Imprime = make<TSpeedButton>(this, "B_Imprime", ToolBar1);
  B_Imprime->Width = 65;
  B_Imprime->Height = 26;
  B_Imprime->Flat = true;
  B_Imprime->Caption = "&Imprime";
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };

  Q_Inconsistencia = make<TQuery>(this, "Q_Inconsistencia");
  Q_Inconsistencia->DatabaseName = "Data_Base";
  Q_Inconsistencia->SQL.Add(
      "select i.*, substr(i.descricao_erro, 1, 250) descricao from "
      "vorta_fis.inconsistencia_contabilizacao i order by i.data, i.especie");
  DS_Inconsistencia = make<TDataSource>(this, "DS_Inconsistencia");
  DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Inconsistencia);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  for (Coluna c : {Coluna{"CODIGO_EMPRESA", "Empresa"}, Coluna{"DATA", "Data"},
                   Coluna{"CHAVE", "Chave"}, Coluna{"ESPECIE", "Espécie"},
                   Coluna{"DOCUMENTO", "Documento"}, Coluna{"DESCRICAO", "Descrição"}}) {
    TcxGridDBColumn* column =
        cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + c.campo);
    column->Caption = c.titulo;
    column->DataBinding.FieldName = c.campo;
  }

  Relatorio = std::make_unique<TRelatorioInconsistencia>(*Q_Inconsistencia);
  Relatorio->BeforePrint = [this] { RelatorioBeforePrint(this); };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  Variant empresa = EmpresaAtual();
  sEmpresaContabil = NomeEmpresa(empresa.IsNull() ? 0 : empresa.AsFloat());
  sPeriodoContabil = FormatDateTime(DefaultFormatSettings().ShortDateFormat, DataHoraServidor()) +
                     " a " +
                     FormatDateTime(DefaultFormatSettings().ShortDateFormat, DataHoraServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject*) {
  Relatorio->SetDeviceType("Printer");
  Relatorio->SetShowPrintDialog(false);
  Relatorio->Print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TObject*) {
  Relatorio->SetCaption("pplbEmpresa", sEmpresaContabil);
  Relatorio->SetCaption("pplbPeriodo", sPeriodoContabil);
}

}  // namespace vorta
