// The detail's controls: the header, the "Documento" and "Favorecido" tabs,
// the page control the satellites' tabs hang on, and the satellite forms it
// creates once and frees with itself.
#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"

namespace vorta {

// Builds the title's detail form in two stages and takes it down again. The constructor finds the
// list form, creates the datasets, header and pages, and connects the searches last. FormCreate
// then makes the satellite forms, fills the origin choices from the configuration and hooks the
// commit. When the owner is the list form, the controls are bound to its data source, so the
// detail edits the list's current record and not a copy. FormDestroy and the destructor clear the
// global pointers.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

// The order is relied on elsewhere: the origin code takes positions 0 to 2 as the origins with
// notes and position 3 as "D". "C" enters at position 5, so "O" is at 5 without the academic
// module and at 6 with it. A new origin placed before position 5 would upset those tests.
std::vector<std::string> OrigensDoTitulo(bool Academico) {
  if (Academico) return {"M", "T", "A", "D", "P", "C", "O", "L"};
  return {"M", "T", "A", "D", "P", "O", "L"};
}

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Título Pagar Detalhe";
  Width = 900;
  Height = 640;
  // The cast gives null when the owner is not the list form. It must come before the header and
  // tabs are built, because they take their data source from lista_.
  lista_ = dynamic_cast<TF_Titulo_Pagar*>(owner);
  b_parcela = BotaoPlano(this, ToolBar1, "b_parcela", "G&erar Parcelas",
                         &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
  b_parcela->Hint = "Gera as parcelas do Título";
  b_parcela->ShowHint = true;
  CriaDatasets();
  CriaCabecalho();
  // The page control has to exist before the CriaAba methods run, as they hang their pages on it.
  // It fills the space that the header, aligned to the top, leaves free.
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  CriaAbaDocumento();
  CriaAbaCusto();
  CriaAbaFavorecido();
  CriaAbaModalidade();
  CriaAbaBaixa();
  CriaAbaOcorrencia();
  CriaAbaAnexos();
  CriaAbaNotas();
  CriaAbasHistorico();
  // Stays last because it sets handlers on controls from more than one place; the bank's edit and
  // button, for one, are created in CriaAbaDocumento.
  LigaPesquisasCabecalho();
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  // The global is cleared only if it points to this form, so destroying another instance does not
  // wipe out a pointer still in use.
  if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

// The record under edit belongs to the list form, so Edit, a changed field or a moved cursor is
// seen by both forms. MainTable serves only when there is no list.
TQuery* TF_Titulo_Pagar_Detalhe::Titulo() const {
  return lista_ ? lista_->Q_TituloPagar : MainTable;
}

bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const {
  // Any value other than zero counts as on, and without a list form the mode is off.
  return lista_ && lista_->utiliza_devolucao != 0;
}

void TF_Titulo_Pagar_Detalhe::CriaCabecalho() {
  // Without a list form the data source is null and the controls are still created, so later code
  // can use their pointers, but they are not tied to a record.
  TDataSource* ds = lista_ ? lista_->DS_TituloPagar : nullptr;
  Panel_Cabecalho = Painel(this, "Panel_Cabecalho", this, alTop);
  TWinControl* p = Panel_Cabecalho;
  RG_Origem = make<TDBRadioGroup>(this, "RG_Origem", p);
  RG_Origem->Caption = "Origem";
  if (ds) RG_Origem->bind(ds, "ORIGEM");
  RG_Origem->OnEnter = [this](TObject* s) { RG_OrigemEnter(s); };
  RG_Origem->OnClick = [this](TObject* s) { RG_OrigemClick(s); };
  RG_Origem->OnExit = [this](TObject* s) { RG_OrigemExit(s); };

  // A code edit, its search button (also F3) and the name beside it.
  auto codigo = [this, ds, p](TLabel*& rotulo, const char* nomeRotulo, const char* titulo,
                              TDBEdit*& edit, const char* nome, const char* campo,
                              TSpeedButton** botao, const char* nomeBotao, TDBEdit** texto,
                              const char* nomeTexto, const char* campoTexto) {
    // The label and the edit are passed by reference, so the call fills the form's own members and
    // the handlers below can use them straight away.
    rotulo = Rotulo(this, nomeRotulo, p, titulo);
    edit = CampoDB(this, nome, p, ds, campo);
    // A null button or name pointer means that the field has none; dates, amounts and the title
    // number use this. F3 is tied to the button, so it exists only where there is a button.
    if (botao) {
      *botao = Botao(this, nomeBotao, p, "", "Pesquisa");
      LigaF3(edit, *botao);
    }
    if (texto) *texto = TextoDB(this, nomeTexto, p, ds, campoTexto);
  };
  codigo(lblEmpresa, "lblEmpresa", "Empresa", DBEdit1, "DBEdit1", "CODIGO_EMPRESA", &b_Empresa,
         "b_Empresa", &DBText_Empresa, "DBText_Empresa", "RAZAO_SOCIAL_EMPRESA");
  codigo(lblLocal, "lblLocal", "Local de cobrança", DBEdit7, "DBEdit7", "CODIGO_EMPRESA_LOCAL",
         &b_EmpresaLocal, "b_EmpresaLocal", &DBText_Local, "DBText_Local", "RAZAO_SOCIAL_LOCAL");
  codigo(lblEspecie, "lblEspecie", "Espécie", DBEdit3, "DBEdit3", "CODIGO_ESPECIE", &b_Especie,
         "b_Especie", &DBText_Especie, "DBText_Especie", "DESCRICAO_ESPECIE_TITULO");
  // The species query compares the code without changing its case, so typing in lower case would
  // otherwise miss a code stored in capitals.
  DBEdit3->CharCase = ecUpperCase;
  codigo(lblNumero, "lblNumero", "Número", DBEdit4, "DBEdit4", "NUMERO_TITULO", nullptr, "",
         nullptr, "", "");
  codigo(lblFornecedor, "lblFornecedor", "Fornecedor", DBEdit2, "DBEdit2", "CODIGO_FORNECEDOR",
         &b_Fornecedor, "b_Fornecedor", &DBText_Fornecedor, "DBText_Fornecedor",
         "RAZAO_SOCIAL_FORNECEDOR");
  codigo(lblContrato, "lblContrato", "Contrato", DBEdit_Contrato, "DBEdit_Contrato", "ID_CONTRATO",
         &b_Contrato, "b_Contrato", nullptr, "", "");
  codigo(lblDocumento, "lblDocumento", "Matrícula", DBEdit_Documento, "DBEdit_Documento",
         "DOCUMENTO", &b_Matricula, "b_Matricula", nullptr, "", "");
  // The document's F3 runs its search only while the enrolment button may.
  codigo(lblEmissao, "lblEmissao", "Emissão", DBEdit_Emissao, "DBEdit_Emissao", "DATA_EMISSAO",
         nullptr, "", nullptr, "", "");
  codigo(lblVencimentoOriginal, "lblVencimentoOriginal", "Vencimento Original",
         DBEdit_VencimentoOriginal, "DBEdit_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL",
         nullptr, "", nullptr, "", "");
  codigo(lblVencimento, "lblVencimento", "Vencimento", DBEdit_Vencimento, "DBEdit_Vencimento",
         "DATA_VENCIMENTO", nullptr, "", nullptr, "", "");
  codigo(lblIndice, "lblIndice", "Moeda", DBEdit_Indice, "DBEdit_Indice", "CODIGO_INDICE",
         &b_Indice, "b_Indice", &DBText_Indice, "DBText_Indice", "DESCRICAO_INDICE");
  codigo(lblValor, "lblValor", "Valor", DBEdit_Valor, "DBEdit_Valor", "VALOR", nullptr, "", nullptr,
         "", "");
  // Contract and document belong to certain origins only. They start hidden, and RG_OrigemChange
  // shows them once the origin is known.
  for (TControl* c :
       {static_cast<TControl*>(lblContrato), static_cast<TControl*>(DBEdit_Contrato),
        static_cast<TControl*>(b_Contrato), static_cast<TControl*>(lblDocumento),
        static_cast<TControl*>(DBEdit_Documento), static_cast<TControl*>(b_Matricula)})
    c->SetVisible(false);

  // The exits can be set only now, when the calls above have filled the edit pointers. The issue
  // date and the document get no exit here.
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit_Contrato->OnExit = [this](TObject* s) { DBEdit_ContratoExit(s); };
  DBEdit_Indice->OnExit = [this](TObject* s) { DBEdit_IndiceExit(s); };
  DBEdit_VencimentoOriginal->OnExit = [this](TObject* s) { DBEdit_VencimentoOriginalExit(s); };
  DBEdit_Vencimento->OnExit = [this](TObject* s) { DBEdit_VencimentoExit(s); };
  DBEdit_Valor->OnExit = [this](TObject* s) { DBEdit_ValorExit(s); };
}

void TF_Titulo_Pagar_Detalhe::CriaAbaDocumento() {
  TDataSource* ds = lista_ ? lista_->DS_TituloPagar : nullptr;
  // PageControl1 must already exist, since this page is created inside it.
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Documento");
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* coluna,
                          const char* titulo) {
    // The label's name comes from the edit's, for example "lblDBEdit_Multa", so each edit name
    // used here must be unique within the form. The label's pointer is not kept.
    Rotulo(this, std::string("lbl") + nome, pai, titulo);
    return CampoDB(this, nome, pai, ds, coluna);
  };
  GroupBox_Desconto = Grupo(this, "GroupBox_Desconto", TabSheet1, "Desconto");
  DBEdit_Desconto = campo("DBEdit_Desconto", GroupBox_Desconto, "DESCONTO", "Desconto");
  Rotulo(this, "lblTipoDesconto", GroupBox_Desconto, "Tipo");
  DBComboBox_TipoDesconto = make<TDBComboBox>(this, "DBComboBox_TipoDesconto", GroupBox_Desconto);
  DBComboBox_TipoDesconto->Items.Add("%");
  DBComboBox_TipoDesconto->Items.Add("$");
  // A drop-down list takes no typed text, so the user can choose only "%" or "$".
  DBComboBox_TipoDesconto->Style = csDropDownList;
  if (ds) DBComboBox_TipoDesconto->bind(ds, "DESC_TIPO_DESCONTO");
  DBEdit_DataDesconto =
      campo("DBEdit_DataDesconto", GroupBox_Desconto, "DATA_DESCONTO", "Data Limite Desconto");

  GroupBox_Encargos = Grupo(this, "GroupBox_Encargos", TabSheet1, "Encargos");
  TWinControl* e = GroupBox_Encargos;
  DBEdit_JurosMulta = campo("DBEdit_JurosMulta", e, "JUROS_MULTA", "% Multa");
  DBEdit_JurosMora = campo("DBEdit_JurosMora", e, "JUROS_MORA", "% Juros Diário");
  DBEdit_ValorJuros = campo("DBEdit_ValorJuros", e, "VALOR_JUROS", "Valor Juros");
  DBEdit_Multa = campo("DBEdit_Multa", e, "MULTA", "Multa");
  DBEdit_MoraDiaria = campo("DBEdit_MoraDiaria", e, "MORA_DIARIA", "Juros Diário");
  DBEdit_DescontoDiario = campo("DBEdit_DescontoDiario", e, "DESCONTO_DIARIO", "Desconto Diário");
  DBEdit_Banco = campo("DBEdit_Banco", e, "CODIGO_BANCO", "Banco");
  // The button has no click handler yet; LigaPesquisasCabecalho adds it at the end of the
  // constructor.
  b_Banco = Botao(this, "b_Banco", e, "", "Pesquisa");
  LigaF3(DBEdit_Banco, b_Banco);
  DBText_Banco = TextoDB(this, "DBText_Banco", e, ds, "NOME_BANCO");
  DBEdit_NumeroBanco = campo("DBEdit_NumeroBanco", e, "NUMERO_TITULO_BANCO", "Número Banco");
  DBEdit_Despesas = campo("DBEdit_Despesas", e, "DESPESAS", "Despesas");
  DBEdit_TaxaBoleto = campo("DBEdit_TaxaBoleto", e, "TAXA_BOLETO", "Taxa Boleto");
  Rotulo(this, "lblValorAtualizado", TabSheet1, "Valor Atualizado");
  DBText_ValorAtualizado =
      TextoDB(this, "DBText_ValorAtualizado", TabSheet1, ds, "VALOR_ATUALIZADO");
  Rotulo(this, "lblValorLiquido", TabSheet1, "Valor Líquido");
  DBText_ValorLiquido = TextoDB(this, "DBText_ValorLiquido", TabSheet1, ds, "VALOR_LIQUIDO");
  lblCotacaoDia = Rotulo(this, "lblCotacaoDia", TabSheet1, "Cotação Dia");
  DBText_CotacaoDia = TextoDB(this, "DBText_CotacaoDia", TabSheet1, ds, "COTACAO_DIA");
  Panel_Cambio = Painel(this, "Panel_Cambio", TabSheet1);
  DBEdit_DataFechamentoCambio = campo("DBEdit_DataFechamentoCambio", Panel_Cambio,
                                      "DATA_FECHAMENTO_CAMBIO", "Data Fechamento");
  DBEdit_ValorFechamentoCambio = campo("DBEdit_ValorFechamentoCambio", Panel_Cambio,
                                       "VALOR_FECHAMENTO_CAMBIO", "Valor Fechamento");
  // The exchange closing value shares its exit with the title's value in the header, so a change
  // in that exit affects both fields.
  DBEdit_ValorFechamentoCambio->OnExit = [this](TObject* s) { DBEdit_ValorExit(s); };
  PageControl2 = make<TPageControl>(this, "PageControl2", TabSheet1);
  TabObservacao = Pagina(this, "TabObservacao", PageControl2, "Observação");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", TabObservacao);
  TabObservacaoPagFor =
      Pagina(this, "TabObservacaoPagFor", PageControl2, "Observação Pagamento Eletrônico");
  DBMemo_ObservacaoPagFor = make<TDBMemo>(this, "DBMemo_ObservacaoPagFor", TabObservacaoPagFor);
  // The memos are bound by a direct call, so a missing list form has to be ruled out here first.
  if (ds) {
    DBMemo_Observacao->bind(ds, "OBSERVACAO");
    DBMemo_ObservacaoPagFor->bind(ds, "OBSERVACAO_PAGFOR");
  }
  Rotulo(this, "lblUsuarioCriacao", TabSheet1, "Criação");
  DBText_UsuarioCriacao = TextoDB(this, "DBText_UsuarioCriacao", TabSheet1, ds, "USUARIO_CRIACAO");
  Rotulo(this, "lblVisto", TabSheet1, "Visto");
  DBText_Visto = TextoDB(this, "DBText_Visto", TabSheet1, ds, "USUARIO_VISTO");
  Rotulo(this, "lblAprovacao", TabSheet1, "Aprovação");
  DBText_Aprovacao = TextoDB(this, "DBText_Aprovacao", TabSheet1, ds, "USUARIO_APROVACAO");
  Rotulo(this, "lblRedirecionamento", TabSheet1, "Redirecionamento");
  DBText_Redirecionamento =
      TextoDB(this, "DBText_Redirecionamento", TabSheet1, ds, "USUARIO_REDIRECIONAMENTO");

  DBEdit_Banco->OnExit = [this](TObject* s) { DBEdit_BancoExit(s); };
  // The fine and the discount limit have an exit apart from the other charges, because it also
  // drops a limit later than the due date before the net value is worked out.
  DBEdit_Multa->OnExit = [this](TObject* s) { DataDescontoOuMultaExit(s); };
  DBEdit_DataDesconto->OnExit = [this](TObject* s) { DataDescontoOuMultaExit(s); };
  // The remaining discount and charge fields share one exit. A new field that affects the amounts
  // has to be added to this list, or leaving it will not run EncargoExit.
  for (TWinControl* c : std::vector<TWinControl*>{
           DBEdit_JurosMulta, DBEdit_JurosMora, DBEdit_ValorJuros, DBEdit_MoraDiaria,
           DBEdit_DescontoDiario, DBEdit_Desconto, DBComboBox_TipoDesconto, DBEdit_TaxaBoleto})
    c->OnExit = [this](TObject* s) { EncargoExit(s); };
}

// The payee's search and exit are connected here and not in LigaPesquisasCabecalho. The code is
// the only editable field of the tab; name, bank, agency and account are texts bound to columns of
// the title's record.
void TF_Titulo_Pagar_Detalhe::CriaAbaFavorecido() {
  TDataSource* ds = lista_ ? lista_->DS_TituloPagar : nullptr;
  tbFavorecido = Pagina(this, "tbFavorecido", PageControl1, "Favorecido");
  TWinControl* t = tbFavorecido;
  Rotulo(this, "lblFavorecido", t, "Favorecido");
  edtFavorecido = CampoDB(this, "edtFavorecido", t, ds, "CODIGO_FAVORECIDO");
  b_Favorecido = Botao(this, "b_Favorecido", t, "", "Pesquisa");
  LigaF3(edtFavorecido, b_Favorecido);
  b_Favorecido->OnClick = [this](TObject* s) { b_FavorecidoClick(s); };
  edtFavorecido->OnExit = [this](TObject* s) { edtFavorecidoExit(s); };
  DBText_RazaoFavorecido = TextoDB(this, "DBText_RazaoFavorecido", t, ds, "RAZAO_FAVORECIDO");
  // This label is the one on the tab kept in a member, so its caption can be changed after it is
  // built; it starts as "CPF".
  lblCpfCnpjFavorecido = Rotulo(this, "lblCpfCnpjFavorecido", t, "CPF");
  DBText_CgcFavorecido = TextoDB(this, "DBText_CgcFavorecido", t, ds, "CGC_FAVORECIDO");
  Rotulo(this, "lblBancoFavorecido", t, "Banco");
  DBText_BancoFavorecido = TextoDB(this, "DBText_BancoFavorecido", t, ds, "BANCO_FAV");
  Rotulo(this, "lblAgenciaFavorecido", t, "Agência");
  DBText_AgenciaFavorecido = TextoDB(this, "DBText_AgenciaFavorecido", t, ds, "CODIGO_AGENCIA_FAV");
  Rotulo(this, "lblContaFavorecido", t, "Conta");
  DBText_ContaFavorecido = TextoDB(this, "DBText_ContaFavorecido", t, ds, "CONTA_CORRENTE_FAV");
}

// This table only gives each letter its title; which origins appear, and in what order, comes from
// OrigensDoTitulo. An origin added there but not here would be left out without any error, and
// those after it would move up one position.
void TF_Titulo_Pagar_Detalhe::CriaOrigens() {
  static const std::vector<std::pair<std::string, std::string>> kOrigens = {
      {"M", "Notas de Entradas"}, {"T", "Contratos"},      {"A", "Adiantamento"},
      {"D", "Outras Despesas"},   {"P", "Previsões"},      {"C", "Acadêmico"},
      {"O", "Conversão"},         {"L", "Folha Pagamento"}};
  const bool academico = ValorOuZero(configuracao_.Valor("utiliza_academico")) == 1;
  // Both lists are emptied together, so a second call does not double the choices or leave titles
  // and letters out of step.
  RG_Origem->Items.Clear();
  RG_Origem->Values.Clear();
  for (const std::string& origem : OrigensDoTitulo(academico))
    for (const auto& [valor, titulo] : kOrigens)
      if (valor == origem) {
        // Title and letter are added as a pair, so the same index serves both. At index 5, for
        // example, stand "Acadêmico" and "C" with the academic module, and "Conversão" and "O"
        // without it.
        RG_Origem->Items.Add(titulo);
        RG_Origem->Values.Add(valor);
      }
}

// Runs on a form whose controls the constructor has already made: the satellites find their pages
// in place, and CriaOrigens finds RG_Origem.
void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  // The satellites are created with this form as owner and reached through globals, so code that
  // uses those globals has to run after this point.
  F_Titulo_Pagar_Detalhe_Custo =
      make<TF_Titulo_Pagar_Detalhe_Custo>(this, "F_Titulo_Pagar_Detalhe_Custo");
  F_Titulo_Pagar_Detalhe_Modalidade =
      make<TF_Titulo_Pagar_Detalhe_Modalidade>(this, "F_Titulo_Pagar_Detalhe_Modalidade");
  F_GerarParcelasContasPagar =
      make<TF_GerarParcelasContasPagar>(this, "F_GerarParcelasContasPagar");
  F_Titulo_Pagar_Detalhe_Ocorrencia =
      make<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this, "F_Titulo_Pagar_Detalhe_Ocorrencia");
  F_Titulo_Pagar_Detalhe_Anexos =
      make<TF_Titulo_Pagar_Detalhe_Anexos>(this, "F_Titulo_Pagar_Detalhe_Anexos");
  CriaOrigens();
  // Position 2 is "A", the advance to a supplier. This has to follow CriaOrigens, which empties
  // and refills the items.
  RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
  // Saving a title also lets go of the notes an origin change dropped.
  OnCommit = [this](bool Excluindo) { ConfirmaCabecalho(Excluindo); };
}

void TF_Titulo_Pagar_Detalhe::FormDestroy(TObject* Sender) {
  TF_DetailGrid2::FormDestroy(Sender);
  // The satellites are the detail's own: they go with it, and their
  // globals with them.
  F_Titulo_Pagar_Detalhe_Custo = nullptr;
  // Only the pointers are cleared and nothing is deleted, because the owner frees these forms;
  // deleting them by hand here would duplicate that work. A satellite added in FormCreate needs
  // its line here too, or its global would be left pointing at a freed form.
  F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
  F_GerarParcelasContasPagar = nullptr;
  F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
  F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

}  // namespace vorta
