// The freight-service screen itself: its controls, the loading of the
// romaneio and its notes, the note selection and the progress panel.
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTe/Comum.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_MultiCTe* F_MultiCTe = nullptr;

namespace {

TButton* Botao(TF_MultiCTe* f, TWinControl* pai, const char* nome, const char* titulo) {
  TButton* b = make<TButton>(f, nome, pai);
  b->Caption = titulo;
  return b;
}

}  // namespace

void TSOAPCredentials::ObjectToSOAP(TSoapCabecalhoXml& cabecalho) const {
  cabecalho.AddChild("Token", Token);
}

TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form5(owner) {
  SetName("F_MultiCTe");
  Caption = "Multi CTe";
  Width = 1000;
  Height = 640;
  CriaDatasets();
  CriaControles();
}

void TF_MultiCTe::CriaControles() {
  B_Localiza = BotaoToolBar(this, ToolBar1, "B_Localiza", "&Localiza", "Localizar Notas Fiscais");
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };

  pnlCabecalho = Painel(this, "pnlCabecalho", this, alTop);
  auto campo = [this](const char* nome, const char* rotulo, const char* coluna, TWinControl* pai) {
    Rotulo(this, std::string("lbl") + nome, pai, rotulo);
    TDBEdit* e = TextoDB(this, std::string("edt") + nome, pai, DS_Romaneio, coluna);
    return e;
  };
  edtRomaneio = campo("Romaneio", "Romaneio", "SEQUENCIAL_ROMANEIO", pnlCabecalho);
  edtTransportador =
      campo("Transportador", "Transportador", "DESCRICAO_TRANSPORTADOR", pnlCabecalho);
  edtPlaca = campo("Placa", "Placa", "PLACA_VEICULO", pnlCabecalho);
  edtSituacaoCarga =
      campo("SituacaoCarga", "Sitação Carga", "descr_sit_carga_multicte", pnlCabecalho);
  gbMDFe = Grupo(this, "gbMDFe", pnlCabecalho, "MDFe");
  edtMDFeNumero = campo("MDFeNumero", "Número", "MDFE_DESCRICAO_NUMERO", gbMDFe);
  edtMDFeSituacao = campo("MDFeSituacao", "Situação", "MDFE_DESCRICAO_SITUACAO", gbMDFe);

  TcxGrid* grade = nullptr;
  cxGrid1DBBandedTableView1 =
      GradeBandas(this, "cxGrid1", this, DS_NotasFiscais, &grade, "cxGrid1DBBandedTableView1");
  cxGrid1 = grade;
  cxGrid1->Align = alClient;
  TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
  v->Bands = {{"Notas Fiscais Emitidas"}, {"MultiCTe"}};
  v->OptionsView.GroupByBox = false;
  for (auto [coluna, titulo] : {std::pair{"MODELO", "Mod."},
                                {"ESPECIE", "Esp"},
                                {"SERIE", "Série"},
                                {"NUMERO_DOCUMENTO", "Documento"},
                                {"SITUACAO_NOTA", "Situação"},
                                {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                                {"NOME_DEST", "Razão Social"},
                                {"NUMERO_PEDIDO", "Pedido"}})
    Coluna(v, coluna, titulo, 0);
  for (const char* oculta : {"ID_NOTA_FISCAL", "ID_ITEM_MULTICTE"})
    Coluna(v, oculta, oculta, 0)->Visible = false;
  Coluna(v, "CTE_INTEGRADO", "Integrado", 1);
  colSEL = Coluna(v, "SEL", "", 1);
  colSEL->Properties.CheckBox = true;
  colSEL->Properties.ValueChecked = "1";
  colSEL->Properties.ValueUnchecked = "0";
  colSEL->Options.Editing = true;
  Coluna(v, "CTE_NUMERO", "CTe", 1);
  Coluna(v, "DESCRICAO_CTE_SITUACAO", "Situação CTe", 1);

  pnlFuncoes = Painel(this, "pnlFuncoes", this, alBottom);
  b_SelecionarTodos = Botao(this, pnlFuncoes, "b_SelecionarTodos", "Selecionar Todos");
  b_DesmarcarTodos = Botao(this, pnlFuncoes, "b_DesmarcarTodos", "Desmarcar Todos");
  b_InverterSelecao = Botao(this, pnlFuncoes, "b_InverterSelecao", "Inverter Seleção");
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };

  gbOperacoes = Grupo(this, "gbOperacoes", pnlFuncoes, "Operações");
  btnEnviarNFe = Botao(this, gbOperacoes, "btnEnviarNFe", "Envia");
  btnResolveNFe = Botao(this, gbOperacoes, "btnResolveNFe", "Resolve");
  btnCancelaNFe = Botao(this, gbOperacoes, "btnCancelaNFe", "Cancela");
  btnEnviarNFe->OnClick = [this](TObject* s) { btnEnviarNFeClick(s); };
  btnResolveNFe->OnClick = [this](TObject* s) { btnResolveNFeClick(s); };
  btnCancelaNFe->OnClick = [this](TObject* s) { btnCancelaNFeClick(s); };
  btnResolveNFe->SetEnabled(false);
  btnCancelaNFe->SetEnabled(false);

  gbCTe = Grupo(this, "gbCTe", pnlFuncoes, "CTe");
  btnVisualizaCTe = Botao(this, gbCTe, "btnVisualizaCTe", "Visualizar");
  btnImprimeCTe = Botao(this, gbCTe, "btnImprimeCTe", "Imprimir");
  btnVisualizaCTe->OnClick = [this](TObject* s) { btnVisualizaCTeClick(s); };
  btnImprimeCTe->OnClick = [this](TObject* s) { btnImprimeCTeClick(s); };
  gbMDFeDocumentos = Grupo(this, "gbMDFeDocumentos", pnlFuncoes, "MDFe");
  btnVisualizaMDFe = Botao(this, gbMDFeDocumentos, "btnVisualizaMDFe", "Visualizar");
  btnImprimeMDFe = Botao(this, gbMDFeDocumentos, "btnImprimeMDFe", "Imprimir");
  btnVisualizaMDFe->OnClick = [this](TObject* s) { btnVisualizaMDFeClick(s); };
  btnImprimeMDFe->OnClick = [this](TObject* s) { btnImprimeMDFeClick(s); };
  for (TButton* b : {btnVisualizaCTe, btnImprimeCTe, btnVisualizaMDFe, btnImprimeMDFe})
    b->SetEnabled(false);

  gbProgresso = Grupo(this, "gbProgresso", this, "Progresso");
  gbProgresso->Align = alBottom;
  RichProgresso = make<TRichEdit>(this, "RichProgresso", gbProgresso);
}

void TF_MultiCTe::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  FXMLRequest.clear();
  FXMLResponse.clear();
}

void TF_MultiCTe::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_LocalizaClick(Sender);
}

void TF_MultiCTe::FormDestroy(TObject* Sender) {
  TF_Single_Form5::FormDestroy(Sender);
  FXMLRequest.clear();
  FXMLResponse.clear();
}

void TF_MultiCTe::B_LocalizaClick(TObject*) {
  for (TQuery* q : {Q_Romaneio, Q_NotasFiscais}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
    q->Open();
  }
  // A romaneio no longer there: the rest keeps what it showed.
  if (Q_Romaneio->IsEmpty()) return;
  const Variant empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value();
  for (TQuery* q : {Q_DadosAPI, Q_Remetente}) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    q->Open();
  }
  Q_Transportadora->Close();
  Q_Transportadora->ParamByName("SEQUENCIAL_TRANSPORTADORA")
      .SetValue(Q_Romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
  Q_Transportadora->Open();

  const bool enviada = !Q_Romaneio->FieldByName("SITUACAO_CARGA_MULTICTE")->IsNull();
  btnEnviarNFe->Caption = enviada ? "Reenvia" : "Envia";
  btnResolveNFe->SetEnabled(enviada);
  btnCancelaNFe->SetEnabled(enviada);
  Q_NotasFiscais->First();
  const bool cte =
      !Q_NotasFiscais->IsEmpty() && Q_NotasFiscais->FieldByName("CTE_SITUACAO")->AsString() == "A";
  btnVisualizaCTe->SetEnabled(cte);
  btnImprimeCTe->SetEnabled(cte);
  const bool mdfe = Q_Romaneio->FieldByName("MDFE_SITUACAO")->AsString() == "A";
  btnVisualizaMDFe->SetEnabled(mdfe);
  btnImprimeMDFe->SetEnabled(mdfe);
}

void TF_MultiCTe::exibirLog(const std::string& texto, TColor cor) {
  RichProgresso->SelAttributes.Color = cor;
  RichProgresso->SelAttributes.Bold = cor != clBlack;
  RichProgresso->AddLine(texto);
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  Application().ProcessMessages();
}

void TF_MultiCTe::LogErro(const std::string& abertura, const std::exception& e) {
  exibirLog(" ", clBlack);
  exibirLog(abertura + kQuebra + e.what() + kQuebra + ")", clRed);
}

// ---- selection ----------------------------------------------------------------------------

void TF_MultiCTe::MarcaNotas(int valor) {
  Q_NotasFiscais->Close();
  Q_NotasFiscais->Open();
  Q_NotasFiscais->First();
  Q_NotasFiscais->DisableControls();
  ScopeExit controles([this] { Q_NotasFiscais->EnableControls(); });
  const int id = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->Index();
  std::vector<Variant> notas;
  for (int recNo : cxGrid1DBBandedTableView1->DataRecNos())
    notas.push_back(Q_NotasFiscais->RowValue(recNo, id));
  size_t quantas = notas.size();
  auto marca = [this](const Variant& nota, int v) {
    if (!Q_NotasFiscais->Locate("ID_NOTA_FISCAL", nota)) return;
    Q_NotasFiscais->Edit();
    Q_NotasFiscais->FieldByName("SEL")->SetValue(Variant(v));
    Q_NotasFiscais->Post();
  };
  if (valor == 1 && quantas > 50 &&
      Application().MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                               MB_ICONQUESTION | MB_YESNO) == IDYES) {
    quantas = 50;
    const int situacao = Q_NotasFiscais->FieldByName("SITUACAO")->Index();
    for (const Variant& nota : notas) {
      const int recNo =
          Q_NotasFiscais->Locate("ID_NOTA_FISCAL", nota) ? Q_NotasFiscais->RecNo() : 0;
      if (!recNo) continue;
      const std::string s = Q_NotasFiscais->RowValue(recNo, situacao).AsString();
      if (s == "A" || s == "T") marca(nota, 0);
    }
  }
  for (size_t i = 0; i < quantas; ++i) marca(notas[i], valor);
}

void TF_MultiCTe::b_SelecionarTodosClick(TObject*) { MarcaNotas(1); }
void TF_MultiCTe::b_DesmarcarTodosClick(TObject*) { MarcaNotas(0); }

void TF_MultiCTe::b_InverterSelecaoClick(TObject*) {
  Q_NotasFiscais->DisableControls();
  ScopeExit controles([this] { Q_NotasFiscais->EnableControls(); });
  Q_NotasFiscais->First();
  const int id = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->Index();
  std::vector<Variant> notas;
  for (int recNo : cxGrid1DBBandedTableView1->DataRecNos())
    notas.push_back(Q_NotasFiscais->RowValue(recNo, id));
  for (const Variant& nota : notas) {
    if (!Q_NotasFiscais->Locate("ID_NOTA_FISCAL", nota)) continue;
    TField* sel = Q_NotasFiscais->FieldByName("SEL");
    const int novo = ValorOuZero(sel->Value()) == 1 ? 0 : 1;
    Q_NotasFiscais->Edit();
    sel->SetValue(Variant(novo));
    Q_NotasFiscais->Post();
  }
}

int TF_MultiCTe::QuantidadeSelecionada() {
  int n = 0;
  TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
  for (int i = 0; i < v->RowCount(); ++i)
    if (v->Rows(i).IsData && v->CellValue(i, colSEL).AsString() == colSEL->Properties.ValueChecked)
      ++n;
  return n;
}

}  // namespace vorta
