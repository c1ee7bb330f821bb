// Showing a title: the satellites opened for it and which controls its
// state, approval, origin, caller and the user's rights leave open.
#include <string>
#include <vector>

#include "finance/payables/NotaEntradaDoTitulo.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlPedidoCheque = R"sql(
SELECT /*PRG #4044*/ pedido_cheque FROM VORTA_FIN.TITULO_PAGAR 
 WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo 
)sql";

constexpr const char* kSqlAlterarDistribuicaoExibicao = R"sql(
SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM VORTA_RH.FUNCIONARIO
WHERE USERNAME = USER
)sql";

constexpr const char* kSqlRecnoDataflex = R"sql(
SELECT /*PRG #4044*/ numero_recno_dataflex, data_integracao FROM vorta_fin.titulo_pagar 
 Where sequencial_titulo_pagar = :sequencial_titulo_pagar 
)sql";

constexpr const char* kSqlPrazoOriginal = R"sql(
SELECT /*PRG #4044*/ numero_recno_dataflex, situacao_aprovacao,
       (trunc(:data_vencimento_original) - trunc(sysdate)) dias
  FROM vorta_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar
)sql";

constexpr const char* kSqlMoedaNacional = R"sql(
SELECT /*PRG #4044*/ moeda_nacional FROM vorta.config_vorta
)sql";

// The whole configuration row, for the settings the show asks for.
constexpr const char* kSqlConfiguracao = R"sql(
SELECT /*PRG #4044*/ * FROM vorta.config_vorta
)sql";

bool Vazio(TField* f) { return f->IsNull() || Trim(f->AsString()).empty(); }

void Cor(TControl* c) { c->Color = c->Enabled() ? clWindow : clBtnFace; }

}  // namespace

void TF_Titulo_Pagar_Detalhe::EditaTitulo() {
  TQuery* t = Titulo();
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
}

void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
  TQuery* t = Titulo();
  olhando_ = true;
  retrato_.clear();
  const bool limpo = !Alterado();
  configuracao_.Le(kSqlConfiguracao);
  struct Fim {
    bool& f;
    TConfiguracaoLida& configuracao;
    ~Fim() {
      f = false;
      configuracao.Esquece();
    }
  } fim{olhando_, configuracao_};
  // 1.
  PageControl2->SetActivePage(TabObservacao);
  // 2.
  const bool adiantamento = t->FieldByName("ORIGEM")->AsString() == "A";
  TabSheet6->Caption = adiantamento ? "Compensação" : "Nota Entrada";
  GroupBox_Notas->Align = adiantamento ? alTop : alClient;
  GroupBox_Notas->Height = adiantamento ? 132 : GroupBox_Notas->Height;
  lblTipoBaixa->SetVisible(adiantamento);
  cxGridTipoBaixa->SetVisible(adiantamento);
  Panel_TotalAdiantamento->SetVisible(adiantamento);
  if (adiantamento) {
    Q_Total->Close();
    Q_Total->ParamByName("CHAVE").SetValue(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Total->Open();
  }
  // 3.
  sql_baixa = Q_Baixa->SQL.Text();
  // 4.
  if (Trim(configuracao_.Valor("CALCULO_FATURAMENTO").AsString()) == "METODO_C")
    lblEmissao->Caption = "Movimento";
  // 5.
  FirstTabField = RG_Origem->Enabled() ? static_cast<TWinControl*>(RG_Origem)
                  : DBEdit7->Enabled() ? static_cast<TWinControl*>(DBEdit7)
                  : DBEdit1->Enabled() ? static_cast<TWinControl*>(DBEdit1)
                                       : static_cast<TWinControl*>(DBEdit3);
  // 6.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(configuracao_.Valor("plano_contas_unificado")));
  MainTable = t;
  PageControl1->SetActivePage(TabSheet1);
  // 7.
  const std::string formato = t->FieldByName("VALOR")->DisplayFormat;
  for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO",
                            "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
    t->FieldByName(campo)->DisplayFormat = formato;
  // 8.
  ConfiguraResumoBaixas();
  // 9.
  const std::string indice = t->FieldByName("CODIGO_INDICE")->AsString();
  const bool outraMoeda = !indice.empty() &&
                          indice != configuracao_.Valor("MOEDA_NACIONAL").AsString() &&
                          indice != configuracao_.Valor("MOEDA_ESTRANGEIRA1").AsString();
  lblCotacaoDia->SetVisible(outraMoeda);
  DBText_CotacaoDia->SetVisible(outraMoeda);
  // 10.
  AbreBaixas();  // its first row's scroll shows the settlement summary
  Q_Cotacao->Close();
  Q_Cotacao->ParamByName("ORIGEM").SetValue(t->FieldByName("ORIGEM")->Value());
  Q_Cotacao->ParamByName("VALOR").SetValue(t->FieldByName("VALOR_CAMBIO")->Value());
  Q_Cotacao->ParamByName("HOJE").SetValue(t->FieldByName("DATA_EMISSAO")->Value());
  Q_Cotacao->ParamByName("CODIGO_INDICE").SetValue(t->FieldByName("CODIGO_INDICE")->Value());
  Q_Cotacao->Open();
  AbreCustos();
  AbreModalidades();
  AbreOcorrencias();
  AbreAnexos();
  const Variant chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  Q_HistoricoCancelamentoPagFor->Close();
  Q_HistoricoCancelamentoPagFor->ParamByName("sequencial_titulo_pagar").SetValue(chave);
  Q_HistoricoCancelamentoPagFor->Open();
  AbreNotas();
  Q_TipoBaixa->Close();
  Q_TipoBaixa->ParamByName("CHAVE").SetValue(chave);
  Q_TipoBaixa->Open();
  TabSheet7->TabVisible = !Q_HistoricoCancelamentoPagFor->IsEmpty();
  // 11.
  if (t->Editing() && Vazio(t->FieldByName("ORIGEM"))) t->FieldByName("ORIGEM")->SetAsString("M");
  // 12.
  if (ValorOuZero(
          AbreQuery(kSqlPedidoCheque, {{"sequencial_titulo", chave}})->Fields(0)->Value()) == 1)
    MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation,
               {mbOK});
  // 13.
  ExibeEdicaoPorSituacao();
  // 14.
  if (!t->FieldByName("DATA_INTEGRACAO")->IsNull() &&
      ValorOuZero(t->FieldByName("NUMERO_RECNO_DATAFLEX")->Value()) != 0 && !AbertoDeNotaEntrada())
    RG_Origem->SetEnabled(true);
  // 15.
  gerou_parcela = 0;
  if (TNotaEntradaDoTitulo* nota = TelaDaNotaEntrada()) {
    const std::string flag = nota->FlagTitulo();
    if (flag == "AdicionaImpostoRetido" || flag == "Adiciona") {
      if (flag == "Adiciona" && nota->DataVencimentoProposta().empty() && t->Editing()) {
        t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Clear();
        t->FieldByName("DATA_VENCIMENTO")->Clear();
      }
      DBEdit7Exit(DBEdit7);
      DBEdit1Exit(DBEdit1);
      FirstTabField = DBEdit_VencimentoOriginal;
    }
  }
  // 16.
  AtivaDesativaControle();
  // 17.
  ExibeOrigemMetodoC();
  // 18.
  if (ModoDevolucao() && t->Editing()) {
    t->FieldByName("CODIGO_EMPRESA")->SetValue(Variant(lista_->v_EmpresaDevolucao));
    t->FieldByName("CODIGO_FORNECEDOR")->SetValue(Variant(lista_->v_ClienteDevolucao));
    t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")
        ->SetValue(BuscaValorCampo("VORTA_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor",
                                   Variant(lista_->v_ClienteDevolucao)));
    t->FieldByName("VALOR")->SetValue(Variant(lista_->v_ValorDevolucao));
    t->FieldByName("DATA_EMISSAO")->SetValue(Variant(DataHoraServidor()));
    B_Novo->SetEnabled(false);
    Novo1->Enabled = false;
    FirstTabField = DBEdit4;
  }
  // 19.
  if (DBEdit_Indice->Enabled()) {
    const bool baixado = !Q_Baixa->IsEmpty();
    DBEdit_Indice->SetEnabled(!baixado);
    b_Indice->SetEnabled(!baixado);
    DBEdit_Indice->Color = baixado ? clBtnFace : clWindow;
  }
  // 20.
  if (t->State() == dsInsert) {
    DBEdit1->SetEnabled(true);
    DBEdit1->ReadOnly = false;
    b_Empresa->SetEnabled(true);
  }
  // 21.
  AplicaLocalCobrancaUsuario();
  // 22.
  pnlTabelaRateio->SetVisible(plano_contas_unificado == 1);
  if (cxGridCustoDBTableView1->ColumnCount() > 2)
    cxGridCustoDBTableView1->Columns(2)->Caption =
        plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  // 23.
  const bool academico = ValorOuZero(configuracao_.Valor("utiliza_academico")) == 1;
  const std::vector<std::string> origens = OrigensDoTitulo(academico);
  const std::string origem = t->FieldByName("ORIGEM")->AsString();
  const int posConversao = academico ? 6 : 5;
  if (origem != "O")
    RG_Origem->SetItemEnabled(posConversao, false);
  else
    RG_Origem->SetEnabled(false);
  if (t->Editing()) RG_Origem->SetItemEnabled(posConversao + 1, false);
  // 24. A payroll title changes only its electronic-payment observation.
  if (origem == "L") {
    for (TControl* c : std::vector<TControl*>{DBEdit4,
                                              DBEdit2,
                                              b_Fornecedor,
                                              DBEdit7,
                                              b_EmpresaLocal,
                                              DBEdit3,
                                              b_Especie,
                                              DBEdit_Contrato,
                                              b_Contrato,
                                              DBEdit1,
                                              b_Empresa,
                                              DBEdit_Indice,
                                              b_Indice,
                                              DBEdit_Valor,
                                              GroupBox_Encargos,
                                              DBEdit_Documento,
                                              b_Matricula,
                                              DBEdit_Emissao,
                                              DBEdit_VencimentoOriginal,
                                              DBEdit_Vencimento,
                                              DBEdit_DataDesconto,
                                              DBMemo_Observacao,
                                              DBEdit_Desconto,
                                              DBComboBox_TipoDesconto,
                                              RG_Origem})
      c->SetEnabled(false);
    DBMemo_ObservacaoPagFor->SetEnabled(true);
    DBMemo_ObservacaoPagFor->ReadOnly = false;
  }
  // 25.
  ExibeFechamentoCambio();
  // 26.
  RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
  // 27.
  if (origem == "A") {
    RG_Origem->SetEnabled(false);
    DBEdit2->SetEnabled(false);
    b_parcela->SetEnabled(false);
  }
  // 28.
  desabilita_origem_avulso();
  // 29. A title opened from the list keeps its keys.
  if (t->State() == dsEdit && lista_ && lista_->Visible()) {
    for (TControl* c :
         std::vector<TControl*>{DBEdit1, DBEdit3, DBEdit4, DBEdit2, DBEdit_VencimentoOriginal,
                                DBEdit_Vencimento, DBEdit_Indice, DBEdit_Valor, DBEdit_NumeroBanco,
                                RG_Origem, DBEdit_Desconto, DBEdit_DataDesconto})
      c->SetEnabled(false);
  }
  // 30.
  if (v_nota_entrada_fechado || !t->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull()) {
    HabilitaControles(Panel_Cabecalho, false);
    HabilitaControles(PageControl1, false);
    B_ModificaCusto->SetEnabled(true);
    B_ModificaModalidade->SetEnabled(true);
    for (TControl* c :
         std::vector<TControl*>{B_AdicionaCusto, B_ExcluiCusto, b_parcela, B_ExcluiModalidade})
      c->SetEnabled(false);
    if (v_nota_entrada_fechado) {
      DBEdit_Desconto->SetEnabled(false);
      DBComboBox_TipoDesconto->SetEnabled(false);
    } else {
      for (TDBMemo* m : {DBMemo_Observacao, DBMemo_ObservacaoPagFor}) {
        m->SetEnabled(true);
        m->ReadOnly = false;
      }
      B_ExcluiModalidade->SetEnabled(true);
      TabSheet5->SetEnabled(true);
      B_AdicionaOcorrencia->SetEnabled(true);
      B_ExcluiOcorrencia->SetEnabled(true);
    }
  }
  // 31.
  habilita_origem_previsao();
  // 32.
  ConfiguraAbasConversaoAdiantamento();
  // 33.
  if (origem == "T" || (origem == "P" && lista_ && lista_->v_CadastroContrato)) {
    B_Novo->SetVisible(false);
    B_Novo->SetEnabled(false);
    B_Grava->Tag = 0;
    B_Sair->Tag = 1;
    b_parcela->Tag = 2;
    OrdenaBotoesToolBar(ToolBar1);
    Novo1->Visible = false;
    Novo1->Enabled = false;
  }
  // 34.
  if (origem == "M") {
    DBEdit1->SetEnabled(false);
    DBEdit2->SetEnabled(false);
  }
  // 35.
  CoresCabecalho();
  // 36. Working capital changes only the due date.
  if (lista_ && lista_->vCapitalGiro) {
    for (TWinControl* c :
         std::vector<TWinControl*>{Panel_Cabecalho, TabSheet1, TabSheet2, TabSheet4, TabSheet5})
      HabilitaCamposEdicao(c, 0);
    HabilitaCampoEdicao(DBEdit_Vencimento, true);
    HabilitaCampoEdicao(DBEdit_VencimentoOriginal, false);
  }
  // 37.
  HabilitaDataEmissao();
  // 38.
  Q_HistoricoCancelamento->Close();
  Q_HistoricoCancelamento->ParamByName("sequencial_titulo").SetValue(chave);
  Q_HistoricoCancelamento->Open();
  if (RestricoesDoChamador) RestricoesDoChamador();
  TF_DetailGrid2::FormShow(Sender);
  TiraRetrato(limpo);
}

void TF_Titulo_Pagar_Detalhe::TiraRetrato(bool Limpo) {
  TQuery* t = Titulo();
  retrato_.clear();
  if (!Limpo || !t || !t->Active() || t->State() != dsEdit || t->UpdatesPending()) return;
  for (int i = 0; i < t->FieldCount(); ++i) retrato_.push_back(t->Fields(i)->AsString());
}

bool TF_Titulo_Pagar_Detalhe::Alterado() const {
  TQuery* t = Titulo();
  if (!t || !t->Active()) return false;
  if (t->UpdatesPending()) return true;
  if (retrato_.empty() || t->State() != dsEdit ||
      static_cast<int>(retrato_.size()) != t->FieldCount())
    return RegistroAlterado(t);
  for (int i = 0; i < t->FieldCount(); ++i)
    if (t->Fields(i)->AsString() != retrato_[i]) return true;
  return false;
}

void TF_Titulo_Pagar_Detalhe::CoresCabecalho() {
  for (TControl* c :
       std::vector<TControl*>{DBEdit1, DBEdit3, DBEdit4, DBEdit_Emissao, DBEdit_VencimentoOriginal,
                              DBEdit_Vencimento, DBEdit_Valor, DBEdit2, DBEdit_Indice})
    Cor(c);
}

void TF_Titulo_Pagar_Detalhe::ExibeEdicaoPorSituacao() {
  TQuery* t = Titulo();
  const bool deNota = AbertoDeNotaEntrada();
  const std::string origem = t->FieldByName("ORIGEM")->AsString();
  const bool comNotas = origem == "M" || origem == "T" || origem == "A";
  auto rotuloENotas = [&](bool visivel) {
    lblEmissao->SetVisible(visivel);
    TabSheet6->TabVisible = visivel;
  };
  auto habilita = [](const std::vector<TControl*>& cs, bool h) {
    for (TControl* c : cs) c->SetEnabled(h);
  };
  auto empresaPorReplicacao = [this] {
    const bool replica = ValorOuZero(configuracao_.Valor("utiliza_replicacao_dados")) == 1;
    DBEdit1->SetEnabled(!replica);
    b_Empresa->SetEnabled(!replica);
    DBEdit1->ReadOnly = replica;
  };
  auto distribuicao = [this] {
    auto q = AbreQuery(kSqlAlterarDistribuicaoExibicao);
    if (q->IsEmpty()) return;
    altera_distribuicao = ValorOuZero(q->Fields(0)->Value()) != 0;
    for (TControl* c : std::vector<TControl*>{B_AdicionaCusto, B_ModificaCusto, B_ExcluiCusto})
      c->SetEnabled(altera_distribuicao);
  };
  if (t->State() == dsInsert) {
    RG_Origem->SetEnabled(!deNota && !(origem == "P" && lista_ && lista_->v_CadastroContrato));
    habilita({DBEdit1, DBEdit3, DBEdit4, DBEdit_VencimentoOriginal, DBEdit_Vencimento,
              DBEdit_Indice, DBEdit_Valor, DBEdit2},
             true);
    rotuloENotas(comNotas);
    return;
  }
  if (ValorOuZero(configuracao_.Valor("APROVACAO_PAGAMENTO")) != 1) return;
  const std::string situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  const bool aprovado = situacao == "A" || situacao == "V";
  if (!aprovado) {
    if (!deNota) RG_Origem->SetEnabled(true);
    habilita({DBEdit3, DBEdit4, DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Indice,
              DBEdit_Valor, DBEdit2, GroupBox_Desconto, DBEdit_Desconto, DBComboBox_TipoDesconto,
              DBEdit_DataDesconto},
             true);
    DBComboBox_TipoDesconto->Color = clWindow;
    rotuloENotas(comNotas);
    empresaPorReplicacao();
  } else if (origem != "P") {
    habilita({DBEdit7, DBEdit3, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento,
              DBEdit_Indice, DBEdit_Valor, DBEdit2, DBEdit_Desconto, DBComboBox_TipoDesconto,
              DBEdit_DataDesconto},
             false);
    if (!deNota) RG_Origem->SetEnabled(false);
    DBComboBox_TipoDesconto->Color = clMenu;
    DBEdit4->SetEnabled(true);
    TabSheet6->TabVisible = true;
    for (TDBMemo* m : {DBMemo_Observacao, DBMemo_ObservacaoPagFor}) m->ReadOnly = false;
    empresaPorReplicacao();
    distribuicao();
  } else {
    RG_Origem->SetEnabled(!deNota && !(lista_ && lista_->v_CadastroContrato));
    habilita({DBEdit3, DBEdit4, DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Indice,
              DBEdit_Valor},
             true);
    TabSheet6->TabVisible = false;
    empresaPorReplicacao();
    distribuicao();
  }
}

void TF_Titulo_Pagar_Detalhe::ExibeOrigemMetodoC() {
  if (Trim(configuracao_.Valor("CALCULO_FATURAMENTO").AsString()) != "METODO_C") return;
  TQuery* t = Titulo();
  const Variant chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  auto gravado = AbreQuery(kSqlRecnoDataflex, {{"sequencial_titulo_pagar", chave}});
  if (!gravado->IsEmpty() && ValorOuZero(gravado->Fields(0)->Value()) != 0) {
    DBEdit7->SetEnabled(true);
    DBEdit2->SetEnabled(true);
    DBEdit2->Color = clWindow;
  }
  if (!t->Editing()) return;
  auto prazo =
      AbreQuery(kSqlPrazoOriginal,
                {{"data_vencimento_original", t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value()},
                 {"sequencial_titulo_pagar", chave}});
  if (prazo->IsEmpty()) return;
  if (ValorOuZero(prazo->FieldByName("numero_recno_dataflex")->Value()) != 0) {
    DBEdit7->SetEnabled(true);
  } else if (t->State() == dsEdit) {
    DBEdit7->SetEnabled(ValorOuZero(prazo->FieldByName("dias")->Value()) > 1);
  }
  if (t->State() == dsEdit &&
      ((lista_ && lista_->titulo) || prazo->FieldByName("situacao_aprovacao")->AsString() == "N"))
    DBEdit7->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool deNota = AbertoDeNotaEntrada();
  const bool replica = ValorOuZero(configuracao_.Valor("utiliza_replicacao_dados")) == 1;
  auto empresaPorReplicacao = [this, replica] {
    DBEdit1->SetEnabled(!replica);
    b_Empresa->SetEnabled(!replica);
    DBEdit1->ReadOnly = replica;
  };
  const std::vector<TControl*> custo = {B_AdicionaCusto, B_ModificaCusto, B_ExcluiCusto};
  if (AtivaOuDesativa) {
    empresaPorReplicacao();
    DBEdit7->SetEnabled(true);
    if (!deNota) {
      RG_Origem->ReadOnly = false;
      B_Novo->SetVisible(true);
      Novo1->Enabled = true;
    }
    for (TControl* c :
         std::vector<TControl*>{b_parcela, B_AdicionaCusto, B_ModificaCusto, B_ExcluiCusto,
                                DBEdit_Indice, GroupBox_Encargos, B_AdicionaOcorrencia,
                                B_ExcluiOcorrencia, DBEdit4, b_Matricula, cxGridAnexos})
      c->SetEnabled(true);
    for (TMenuItem* m : {AdicionaCusto1, ModificaCusto1, ExcluiCusto1}) m->Enabled = true;
    for (TDBMemo* m : {DBMemo_Observacao, DBMemo_ObservacaoPagFor}) m->ReadOnly = false;
    return;
  }
  DBEdit7->SetEnabled(false);
  if (!deNota) RG_Origem->ReadOnly = true;
  b_parcela->SetEnabled(true);
  for (TControl* c : custo) c->SetEnabled(altera_distribuicao);
  Novo1->Enabled = false;
  for (TMenuItem* m : {AdicionaCusto1, ModificaCusto1, ExcluiCusto1}) m->Enabled = false;
  B_Novo->SetEnabled(false);
  DBEdit_Indice->SetEnabled(false);
  GroupBox_Encargos->SetEnabled(false);
  const bool permite = Lista() && Lista()->Q_BloqueiaAlteracaoTitulo->Active() &&
                       !Lista()->Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
                       ValorOuZero(Lista()->Q_BloqueiaAlteracaoTitulo->Fields(0)->Value()) != 0;
  empresaPorReplicacao();
  const std::vector<TControl*> chaves = {
      DBEdit3,      DBEdit2,         DBEdit_VencimentoOriginal, DBEdit_Vencimento,
      DBEdit_Valor, DBEdit_Desconto, DBComboBox_TipoDesconto,   DBEdit_DataDesconto,
      DBEdit4,      b_Matricula};
  for (TControl* c : chaves) c->SetEnabled(permite);
  if (!permite) DBEdit_Emissao->SetEnabled(false);
  DBComboBox_TipoDesconto->Color = permite ? clWindow : clMenu;
  DBMemo_Observacao->ReadOnly = !permite;
  DBMemo_ObservacaoPagFor->ReadOnly = true;
}

void TF_Titulo_Pagar_Detalhe::ExibeFechamentoCambio() {
  TQuery* t = Titulo();
  bool visivel = false;
  try {
    Owned<TQuery> q;
    if (!configuracao_.Lida()) q = AbreQuery(kSqlMoedaNacional);
    const TDataSet* c = configuracao_.Lida() ? configuracao_.Linha() : q.get();
    if (!c->IsEmpty())
      visivel = t->FieldByName("CODIGO_INDICE")->AsString() !=
                c->FieldByName("MOEDA_NACIONAL")->AsString();
  } catch (const std::exception&) {
    // A currency that cannot be read hides the panel; the title is the same.
    visivel = false;
  }
  Panel_Cambio->SetVisible(visivel);
  if (visivel) return;
  // A national title has no closing: one recorded is cleared. An empty
  // closing stays as it is, so looking at a title changes nothing of it.
  TField* data = t->FieldByName("DATA_FECHAMENTO_CAMBIO");
  TField* valor = t->FieldByName("VALOR_FECHAMENTO_CAMBIO");
  if (data->IsNull() && ValorOuZero(valor->Value()) == 0) return;
  if (!t->Editing()) {
    if (olhando_ && !AtivaOuDesativa) return;  // only being looked at
    t->Edit();
  }
  data->Clear();
  valor->SetValue(Variant(0));
}

void TF_Titulo_Pagar_Detalhe::HabilitaDataEmissao() {
  const bool habilita = lista_ && lista_->habilitarDataEmissao(Titulo());
  DBEdit_Emissao->SetEnabled(habilita);
  DBEdit_Emissao->Color = habilita ? clWindow : clBtnFace;
}

void TF_Titulo_Pagar_Detalhe::TravaCabecalho() {
  if (!AbertoDeNotaEntrada()) {
    for (TControl* c : std::vector<TControl*>{
             RG_Origem, DBEdit1, b_Empresa, DBEdit3, b_Especie, DBEdit4, DBEdit_VencimentoOriginal,
             DBEdit_Vencimento, DBEdit_Indice, b_Indice, DBEdit_Valor, DBEdit2, b_Fornecedor})
      c->SetEnabled(false);
  }
  const std::string origem = Titulo()->FieldByName("ORIGEM")->AsString();
  const bool comNotas = origem == "M" || origem == "T" || origem == "A";
  lblEmissao->SetVisible(comNotas);
  TabSheet6->TabVisible = comNotas;
}

void TF_Titulo_Pagar_Detalhe::DestravaAoFechar() {
  lblLiquidado->Caption = "Liquidado";
  lblLiquidado1->Caption = "Liquidado";
  pMoedaNacional->Caption = "Moeda Nacional";
  for (TControl* c : std::vector<TControl*>{DBEdit4,
                                            DBEdit2,
                                            DBEdit7,
                                            DBEdit3,
                                            DBEdit_Contrato,
                                            DBEdit1,
                                            DBEdit_Indice,
                                            DBEdit_Valor,
                                            GroupBox_Encargos,
                                            DBEdit_Documento,
                                            b_Empresa,
                                            b_EmpresaLocal,
                                            b_Especie,
                                            b_Fornecedor,
                                            b_Contrato,
                                            b_Matricula,
                                            b_Indice,
                                            b_Banco,
                                            DBEdit_VencimentoOriginal,
                                            DBEdit_Vencimento,
                                            DBEdit_DataDesconto,
                                            DBMemo_Observacao,
                                            DBMemo_ObservacaoPagFor,
                                            DBEdit_Desconto,
                                            DBComboBox_TipoDesconto,
                                            RG_Origem})
    c->SetEnabled(true);
  for (int i = 0; i < RG_Origem->Items.Count(); ++i) RG_Origem->SetItemEnabled(i, true);
  TQuery* t = Titulo();
  if (t->Active() && t->Editing()) t->Cancel();
}

}  // namespace vorta
