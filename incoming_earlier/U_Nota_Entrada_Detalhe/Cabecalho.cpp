// The header's lookup fields: company, issuer (the supplier, or the
// customer of a return), origin note, rural property, currency, requester,
// carrier and transport modality, product reception, and the item sums the
// header takes. Each lookup button fills its field from a search and runs
// the field's exit itself, so the same check runs as when the code is
// typed; a check that fails puts the focus back on its field.
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming/TransporteEnergiaNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

using namespace campos_nota_entrada;

namespace {

// The issuer's magnifier searches every supplier (or customer) of an
// entity; the dialog's own column search narrows it.
constexpr const char* kSqlLupaFornecedor = R"sql(
SELECT F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código", F.CGC "CGC", F.NOME_FANTASIA "Fantasia" FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.V_ENTIDADE E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

// The columns stand in the same order as in the supplier query, so the issuer's search can ask for
// column 2 and get the code from either one.
constexpr const char* kSqlLupaCliente = R"sql(
SELECT C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código", C.CGC "CGC", C.NOME_FANTAZIA "Fantasia" FROM VORTA_FIN.CLIENTE C, VORTA_VEN.V_ENTIDADE E WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

// The notes of the company the complement may refer to, with their issuer.
// The company and the issuer are codes of the record, written into the text.
constexpr const char* kSqlNotasOrigemFornecedor = R"sql(
SELECT n.nota_entrada "N° NF", n.serie "Série", NVL(f.CODIGO_FORNECEDOR, cl.CODIGO_CLIENTE) "Fornecedor",
       NVL(f.razao_social, cl.razao_social) "Razão Social", n.sequencial_nota_entrada "Chave NF",
       NVL(f.cgc, cl.cgc) "CGC"
  FROM vorta_mat.nota_entrada n, vorta_mat.categoria_nota_entrada c, vorta_mat.fornecedor f,
       vorta_fin.cliente cl
 WHERE c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
   AND f.codigo_fornecedor (+) = n.codigo_fornecedor
   AND cl.codigo_cliente (+) = n.codigo_cliente
   AND n.codigo_empresa = :CODIGO_EMPRESA
   AND (:EMITENTE IS NULL OR NVL(f.CODIGO_FORNECEDOR, cl.CODIGO_CLIENTE) = :EMITENTE)
   AND (:NOTA IS NULL OR n.sequencial_nota_entrada = :NOTA)
)sql";

// Twin of the supplier query with the two parties swapped in each NVL. The outer joins keep a note
// that has only a supplier or only a customer. A null EMITENTE or NOTA switches its own condition
// off, which lets one text serve both the list and the reading of a single note. Callers count on
// the column order: number, series, issuer, name, key.
constexpr const char* kSqlNotasOrigemCliente = R"sql(
SELECT n.nota_entrada "N° NF", n.serie "Série", NVL(cli.CODIGO_CLIENTE, f.CODIGO_FORNECEDOR) "Cliente",
       NVL(cli.razao_social, f.razao_social) "Razão Social", n.sequencial_nota_entrada "Chave NF"
  FROM vorta_mat.nota_entrada n, vorta_mat.categoria_nota_entrada c, vorta_mat.fornecedor f,
       vorta_fin.cliente cli
 WHERE c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
   AND f.codigo_fornecedor (+) = n.codigo_fornecedor
   AND cli.codigo_cliente (+) = n.codigo_cliente
   AND n.codigo_empresa = :CODIGO_EMPRESA
   AND (:EMITENTE IS NULL OR NVL(cli.CODIGO_CLIENTE, f.CODIGO_FORNECEDOR) = :EMITENTE)
   AND (:NOTA IS NULL OR n.sequencial_nota_entrada = :NOTA)
)sql";

// The entity comes along with the name because the requester's exit tests whether that entity is
// still active.
constexpr const char* kSqlFuncionario = R"sql(
SELECT NOME, ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO
)sql";

// The column the issuer box is bound to doubles as the flag. The category's exit rebinds the box
// to CODIGO_CLIENTE for a return and to CODIGO_FORNECEDOR otherwise, so the answer follows the
// last category applied to the screen and not a value of the record.
bool Devolucao(TDBEdit* emitente) { return emitente->DataField() == "CODIGO_CLIENTE"; }

}  // namespace

// Gives null when the owner is not a TF_Nota_Entrada, so whoever uses the source has to allow for
// that.
TDataSource* TF_Nota_Entrada_Detalhe::DS_Nota() const {
  auto* lista = dynamic_cast<TF_Nota_Entrada*>(Owner());
  return lista ? lista->DS_Nota_Entrada : nullptr;
}

// Builds the lookup controls and wires them in groups: box, magnifier, F3 on the box to the same
// magnifier, then the exit. DBEdit5, DBEdit1, DBEdit31 and the panels are used here without being
// assigned here, so they must exist by the time their lines run.
void TF_Nota_Entrada_Detalhe::CriaCabecalho() {
  // The handler keeps copies of the form pointer and the method pointer. It therefore stays valid
  // after this function has returned, although the helper itself is local.
  auto saida = [this](TWinControl* e, void (TF_Nota_Entrada_Detalhe::*h)(TObject*)) {
    e->OnExit = [this, h](TObject* s) { (this->*h)(s); };
  };
  CriaConsultaChave();
  TDataSource* fonte = DS_Nota();
  // The label's name is "lbl" plus the box's name, and that is a contract: dbNFOrigem gets
  // lbldbNFOrigem, which the category's exit looks up by that string to show or hide it. Renaming
  // a box here silently detaches its label there.
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, fonte, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };

  b_empresa = BotaoTela(this, "b_empresa", Panel1, "", &T::b_empresaClick, "Pesquisa Empresa");
  LigaF3(DBEdit5, b_empresa);
  saida(DBEdit5, &T::DBEdit5Exit);
  b_fornecedor =
      BotaoTela(this, "b_fornecedor", Panel1, "", &T::b_fornecedorClick, "Pesquisa Fornecedor");
  LigaF3(DBEdit1, b_fornecedor);
  saida(DBEdit1, &T::DBEdit1Exit);
  // Starts on the supplier's column. The category's exit moves it to CGC_CLIENTE for a return,
  // together with the issuer box and the name.
  DBEdtCNPJPessoa = campo("DBEdtCNPJPessoa", Panel1, "CGC_FORNECEDOR", "CNPJ");
  CriaEmitente();
  CriaContratoDespesas();
  b_moeda = BotaoTela(this, "b_moeda", Panel1, "", &T::b_moedaClick, "Pesquisa Moeda");
  LigaF3(DBEdit31, b_moeda);
  saida(DBEdit31, &T::DBEdit31Exit);
  TextoDB(this, "DBTextMoeda", Panel1, fonte, "DESCRICAO_INDICE");

  dbNFOrigem = campo("dbNFOrigem", PnlDados, "NOTA_COMPLEMENTO", "NF Origem");
  dbSerieOrigem = campo("dbSerieOrigem", PnlDados, "SERIE_COMPLEMENTO", "Série Origem");
  // This button and the two boxes above are also found by name when the category decides whether
  // an origin note applies, so the strings must match the ones used there.
  b_NF_Origem =
      BotaoTela(this, "b_NF_Origem", PnlDados, "", &T::b_NF_OrigemClick, "Pesquisa NF Origem");
  LigaF3(dbNFOrigem, b_NF_Origem);
  DBEdit32 = campo("DBEdit32", panel_propriedade, "ID_PROPRIEDADE_RURAL", "Propriedade Rural");
  b_propriedade = BotaoTela(this, "b_propriedade", panel_propriedade, "", &T::b_propriedadeClick,
                            "Pesquisa Propriedade");
  LigaF3(DBEdit32, b_propriedade);
  saida(DBEdit32, &T::DBEdit32Exit);
  TextoDB(this, "DBTextPropriedade", panel_propriedade, fonte, "DESC_PROPRIEDADE_RURAL");

  panel_Solicitante = Painel(this, "panel_Solicitante", TabSheetDados, alTop);
  DBEdit11 = campo("DBEdit11", panel_Solicitante, "CODIGO_FUNCIONARIO", "Solicitante");
  b_solicitante = BotaoTela(this, "b_solicitante", panel_Solicitante, "", &T::b_solicitanteClick,
                            "Pesquisa Solicitante");
  LigaF3(DBEdit11, b_solicitante);
  saida(DBEdit11, &T::DBEdit11Exit);
  TextoDB(this, "DBTextSolicitante", panel_Solicitante, fonte, "NOME");
  // Starts hidden, and nothing else in the header's own methods shows it again.
  panel_Solicitante->SetVisible(false);

  PageControl2 = make<TPageControl>(this, "PageControl2", TabSheetDados);
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl2, "Transporte");
  DBEdit13 = campo("DBEdit13", tbsTransporte, "SEQUENCIAL_TRANSPORTADORA", "Transportadora");
  b_transportadora = BotaoTela(this, "b_transportadora", tbsTransporte, "",
                               &T::b_transportadoraClick, "Pesquisa Transportadora");
  LigaF3(DBEdit13, b_transportadora);
  saida(DBEdit13, &T::DBEdit13Exit);
  TextoDB(this, "DBTextTransportadora", tbsTransporte, fonte, "RAZAO_SOCIAL");
  CriaTransporte();
  // The plate and state boxes are built without the helper because they share one label, and that
  // label has to be kept in Label18 so that ExibePlacaVeiculo can switch all three together.
  DBEditPlacaVeiculo = CampoDB(this, "DBEditPlacaVeiculo", tbsTransporte, fonte, "PLACA_VEICULO");
  Label18 = RotuloDe(this, "Label18", DBEditPlacaVeiculo, "Placa Veículo / UF");
  DBEditUFPlaca = CampoDB(this, "DBEditUFPlaca", tbsTransporte, fonte, "UF_PLACA");

  PnRecepcao = Painel(this, "PnRecepcao", TabSheetDados, alTop);
  DBEdit16 = campo("DBEdit16", PnRecepcao, "ID_RECEPCAO_PRODUTO", "Recepção Produto");
  SpeedButton7 =
      BotaoTela(this, "SpeedButton7", PnRecepcao, "", &T::SpeedButton7Click, "Pesquisa Recepção");
  // Both buttons run the same search; F3 on the box goes to SpeedButton7.
  SpeedButton5 =
      BotaoTela(this, "SpeedButton5", PnRecepcao, "", &T::SpeedButton7Click, "Recepções");
  LigaF3(DBEdit16, SpeedButton7);
  saida(DBEdit16, &T::DBEdit16Exit);
}

// ---- company ----

void TF_Nota_Entrada_Detalhe::b_empresaClick(TObject*) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  // The search dialog is one shared object, so the query, the result column and the search mode
  // are all set before it opens, and none is left over from another field's search.
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaEmpresa);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant empresa = F_PesquisaGlobal->Open();
  // Nothing was picked: the note is left alone and is not even put into edit.
  if (empresa.IsNull()) return;
  // Edit has to come before the exit below, which returns at once when the note is not being
  // edited.
  if (!EmEdicao(Nota())) Nota()->Edit();
  Nota()->FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
  DBEdit5Exit(DBEdit5);
}

// Checks the company against the query and copies its name, state and country into the note. It
// does nothing while the note is merely being browsed.
void TF_Nota_Entrada_Detalhe::DBEdit5Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  auto e = AbreQuery(kSqlEmpresa, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (e->IsEmpty()) {
    // The code is emptied before the refusal because the lines after this block read the row
    // without testing it again: they count on Recusa not returning.
    n->FieldByName("CODIGO_EMPRESA")->Clear();
    Recusa("Empresa não permitida ou não cadastrada!", mtError, DBEdit5);
  }
  n->FieldByName("RAZAO_SOCIAL_EMPRESA")->SetValue(e->FieldByName("RAZAO_SOCIAL")->Value());
  n->FieldByName("UF_EMPRESA")->SetValue(e->FieldByName("UF")->Value());
  n->FieldByName("CODIGO_PAIS")->SetValue(e->FieldByName("CODIGO_PAIS")->Value());
  ExibeConsultaSefaz();
  // The key is asked about again for the new company.
  if (!Trim(n->FieldByName("CHAVE_ACESSO_NFE")->AsString()).empty()) {
    // The remembered key and the error mark are reset before the key's exit is run by hand, so
    // that the exit does not start from what was kept for the previous company. A note without a
    // key skips all of this.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
}

// ---- issuer ----

void TF_Nota_Entrada_Detalhe::b_fornecedorClick(TObject*) {
  // Stricter than the other header searches, which go on without the focus: when the issuer box
  // cannot take it, the button does nothing, so a locked issuer cannot be changed from here.
  if (!DBEdit1->CanFocus()) return;
  DBEdit1->SetFocus();
  // Set before the dialog opens, so it holds even when the search is cancelled.
  vCGCFornecedorold = "0";
  const bool cliente = Devolucao(DBEdit1);
  const Variant escolha = F_PesquisaGlobal5->Open(cliente ? kSqlLupaCliente : kSqlLupaFornecedor, 2,
                                                  "", pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  // Holds a customer's code as well when the note is a return, whatever the name suggests.
  codigo_fornecedor_pesquisa_lupa = ValorOuZero(escolha);
  const Variant codigo =
      cliente ? BuscaValorCampo("VORTA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", escolha)
              : BuscaValorCampo("VORTA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "CODIGO_FORNECEDOR",
                                escolha);
  TQuery* n = Nota();
  if (!EmEdicao(n)) n->Edit();
  // The bound column picks the field, so the same lines write a supplier or a customer.
  TField* emitente = n->FieldByName(DBEdit1->DataField());
  // Must be read before the new code is written, since the comparison needs both. With 120 before
  // and 345 picked the issuer has changed; with 120 picked again it has not; a previous code that
  // reads as 0 counts as no issuer, so a first choice never triggers the warning.
  const Variant anterior = emitente->Value();
  emitente->SetValue(codigo);
  // An origin note belongs to the issuer it was picked for: another issuer
  // chosen from the search lets go of it.
  const bool outroEmitente =
      ValorOuZero(anterior) != 0 && ValorOuZero(anterior) != ValorOuZero(codigo);
  const bool temOrigem = !Trim(n->FieldByName("NOTA_COMPLEMENTO")->AsString()).empty();
  // The warning needs three things at once: a different issuer, an origin note in the record and
  // the origin box on view. Otherwise the choice just goes through the ordinary exit.
  if (!(outroEmitente && temOrigem && dbNFOrigem->Visible())) {
    DBEdit1Exit(DBEdit1);
    return;
  }
  MessageDlg("A Nota Fiscal de origem informada não pertence a esse fornecedor!", mtWarning,
             {mbOK});
  // The exit runs while the origin note is still in the record. If it raises, the two fields below
  // are not cleared.
  DBEdit1Exit(DBEdit1);
  n->FieldByName("NOTA_COMPLEMENTO")->Clear();
  n->FieldByName("SERIE_COMPLEMENTO")->Clear();
}

void TF_Nota_Entrada_Detalhe::sugereTransportadora() {
  // The former supplier and the former customer are both handed over, as either may have been the
  // issuer. The carrier's exit follows only on a true answer, and it still does nothing if the
  // note is not in edit or the carrier button is disabled.
  if (PropoeTransportadoraEmitente(*Nota(), tbsTransporte->TabVisible,
                                   ValorOuZero(v_codigo_fornecedor_old),
                                   ValorOuZero(v_codigo_cliente_old)))
    DBEdit13Exit(DBEdit13);
}

// ---- origin note of a complement ----

void TF_Nota_Entrada_Detalhe::b_NF_OrigemClick(TObject*) {
  // Uses one query twice: first with NOTA null to list the candidates, then with the key that was
  // picked to read that note's row. The dialog returns a single column, so number, series and
  // issuer have to come from the second run.
  TQuery* n = Nota();
  const bool cliente = Devolucao(DBEdit1);
  const char* coluna = cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
  const char* sql = cliente ? kSqlNotasOrigemCliente : kSqlNotasOrigemFornecedor;
  // With issuer 120 in the note the list holds only that issuer's notes; with no issuer yet it
  // holds those of the whole company, and the choice then supplies the issuer too.
  const std::vector<std::pair<std::string, Variant>> params = {
      {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
      {"EMITENTE", n->FieldByName(coluna)->Value()},
      {"NOTA", Variant()}};
  // Column 5, counted from one, is the note's key. Number and series alone could belong to several
  // issuers.
  const Variant escolha = F_PesquisaGlobal5->Open(sql, 5, "", pgWordSearch, 1, 1, params);
  if (escolha.IsNull()) return;
  auto origem = AbreQuery(sql, {params[0], params[1], {"NOTA", escolha}});
  if (origem->IsEmpty()) return;
  if (!EmEdicao(n)) n->Edit();
  // Fields counts from zero, unlike the dialog's result column: 0 is the number, 1 the series and
  // 2 the issuer.
  n->FieldByName("NOTA_COMPLEMENTO")->SetValue(origem->Fields(0)->Value());
  n->FieldByName("SERIE_COMPLEMENTO")->SetValue(origem->Fields(1)->Value());
  // Column 3 of the customer query falls back to the supplier's code when the note has no
  // customer, so the customer is taken from the note itself through its key.
  if (cliente)
    n->FieldByName("CODIGO_CLIENTE")
        ->SetValue(BuscaValorCampo("VORTA_MAT.NOTA_ENTRADA", "CODIGO_CLIENTE",
                                   "SEQUENCIAL_NOTA_ENTRADA", escolha));
  else
    n->FieldByName("CODIGO_FORNECEDOR")->SetValue(origem->Fields(2)->Value());
  // The issuer may have just been filled in by the origin note, so its exit has to run as after
  // any other change.
  DBEdit1Exit(DBEdit1);
}

// ---- rural property ----

void TF_Nota_Entrada_Detalhe::b_propriedadeClick(TObject*) {
  TQuery* n = Nota();
  if (DBEdit32->CanFocus()) DBEdit32->SetFocus();
  // Properties hang on the entity and not on the supplier or customer code, so the issuer is first
  // turned into its entity, from the table that matches the kind of note.
  const bool cliente = Devolucao(DBEdit1);
  const Variant entidade =
      cliente ? BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE",
                                n->FieldByName("CODIGO_CLIENTE")->Value())
              : BuscaValorCampo("VORTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
                                n->FieldByName("CODIGO_FORNECEDOR")->Value());
  const Variant escolha = PesquisaPalavra(kSqlPesquisaPropriedade, 1, {{"ID_ENTIDADE", entidade}});
  if (escolha.IsNull()) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(escolha);
  DBEdit32Exit(DBEdit32);
}

// A rural property also decides the issuer's state: its UF overwrites UF_CLIENTE_FORNECEDOR.
void TF_Nota_Entrada_Detalhe::DBEdit32Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  // Emptying the code takes the description away; the state is not touched here.
  if (n->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
    n->FieldByName("DESC_PROPRIEDADE_RURAL")->Clear();
    return;
  }
  auto p = AbreQuery(kSqlUFPropriedade,
                     {{"ID_PROPRIEDADE_RURAL", n->FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
  if (p->IsEmpty()) return;
  n->FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(p->FieldByName("UF")->Value());
  n->FieldByName("DESC_PROPRIEDADE_RURAL")->SetValue(p->FieldByName("DESCRICAO")->Value());
}

// ---- currency and requester ----

void TF_Nota_Entrada_Detalhe::b_moedaClick(TObject*) {
  if (DBEdit31->CanFocus()) DBEdit31->SetFocus();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaIndice);
  // The index code is the second column of this query, whereas the company search returns the
  // first.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant indice = F_PesquisaGlobal->Open();
  if (indice.IsNull()) return;
  if (!EmEdicao(Nota())) Nota()->Edit();
  Nota()->FieldByName("CODIGO_INDICE")->SetValue(indice);
  DBEdit31Exit(DBEdit31);
}

// Unlike the company's exit this one refuses nothing: the description takes whatever the lookup
// gives for the code.
void TF_Nota_Entrada_Detalhe::DBEdit31Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  n->FieldByName("DESCRICAO_INDICE")
      ->SetValue(BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE",
                                 n->FieldByName("CODIGO_INDICE")->Value()));
}

void TF_Nota_Entrada_Detalhe::b_solicitanteClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  const Variant escolha = PesquisaPalavra(kSqlPesquisaSolicitante, 2);
  if (escolha.IsNull()) return;
  if (!EmEdicao(Nota())) Nota()->Edit();
  Nota()->FieldByName("CODIGO_FUNCIONARIO")->SetValue(escolha);
  DBEdit11Exit(DBEdit11);
}

// Has no early return for a note that is not in edit. The check for an inactive requester runs in
// any state, and only the writing of the name depends on editing.
void TF_Nota_Entrada_Detalhe::DBEdit11Exit(TObject*) {
  TQuery* n = Nota();
  auto f = AbreQuery(kSqlFuncionario,
                     {{"CODIGO_FUNCIONARIO", n->FieldByName("CODIGO_FUNCIONARIO")->Value()}});
  // An unknown code gives a null name, which wipes the one left by the previous requester. It also
  // ends the method before ID_ENTIDADE is read from a query without a row.
  const Variant nome = f->IsEmpty() ? Variant() : f->FieldByName("NOME")->Value();
  if (EmEdicao(n)) n->FieldByName("NOME")->SetValue(nome);
  if (nome.IsNull()) return;
  // No control is passed to this refusal, unlike those of the company, the modality and the
  // reception.
  if (EntidadeAtiva(f->FieldByName("ID_ENTIDADE")->Value()) == 0)
    Recusa(
        "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError);
}

// ---- carrier and transport modality ----

void TF_Nota_Entrada_Detalhe::b_transportadoraClick(TObject*) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  const Variant escolha = PesquisaPalavra(kSqlPesquisaTransportadora, 2);
  if (escolha.IsNull()) return;
  if (!EmEdicao(Nota())) Nota()->Edit();
  Nota()->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(escolha);
  DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe::DBEdit13Exit(TObject*) {
  TQuery* n = Nota();
  // A disabled carrier button means that the carrier is locked, so leaving the box must not refill
  // its data either.
  if (!EmEdicao(n) || !b_transportadora->Enabled()) return;
  PreencheTransportadora(*n, DBEdit13);
}

void TF_Nota_Entrada_Detalhe::b_modalidadeClick(TObject*) {
  if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  const Variant escolha = PesquisaPalavra(kSqlPesquisaModalidade, 1);
  if (escolha.IsNull()) return;
  if (!EmEdicao(Nota())) Nota()->Edit();
  Nota()->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(escolha);
  DBEdit17Exit(DBEdit17);
}

// Turns the typed code into the modality's id, description and plate flag, then shows or hides the
// plate to match.
void TF_Nota_Entrada_Detalhe::DBEdit17Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  // Compared as trimmed text, so a code made of blanks counts as empty.
  if (Trim(n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->AsString()).empty()) {
    // The plate keeps what it shows: only the modality's data goes.
    n->FieldByName("ID_MODALIDADE_TRANSPORTE")->Clear();
    n->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->Clear();
    n->FieldByName("UTILIZA_PLACA")->SetValue(0);
    return;
  }
  auto m = AbreQuery(kSqlModalidadeTransporte,
                     {{"CODIGO", n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value()}});
  // As with the company, the lines below read the row untested and count on the refusal not
  // returning.
  if (m->IsEmpty()) Recusa("Modalidade de Transporte não encontrada!", mtWarning, DBEdit17);
  n->FieldByName("ID_MODALIDADE_TRANSPORTE")
      ->SetValue(m->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value());
  n->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetValue(m->FieldByName("DESCRICAO")->Value());
  n->FieldByName("UTILIZA_PLACA")->SetValue(m->FieldByName("UTILIZA_PLACA")->Value());
  ExibePlacaVeiculo(Valor(m.get(), "UTILIZA_PLACA") == 1);
}

// Changes visibility alone; a plate already in the record stays there when the boxes are hidden.
// The casts give the three controls one common type, which the braced list needs.
void TF_Nota_Entrada_Detalhe::ExibePlacaVeiculo(bool Visivel) {
  for (TControl* c : {static_cast<TControl*>(Label18), static_cast<TControl*>(DBEditPlacaVeiculo),
                      static_cast<TControl*>(DBEditUFPlaca)})
    c->SetVisible(Visivel);
}

// ---- product reception ----

void TF_Nota_Entrada_Detalhe::SpeedButton7Click(TObject*) {
  // Company and supplier are put into the query by replacing text: for company 3, "= EMPRESA"
  // becomes "= 3". The query must therefore keep both markers spelled exactly like this, blank
  // included.
  TQuery* n = Nota();
  if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
  // The company and the supplier are codes of the record.
  std::string sql = StringReplace(kSqlPesquisaRecepcao, "= EMPRESA",
                                  "= " + NumeroSQL(Valor(n, "CODIGO_EMPRESA")), false, false);
  sql = StringReplace(sql, "= FORNECEDOR", "= " + NumeroSQL(Valor(n, "CODIGO_FORNECEDOR")), false,
                      false);
  const Variant escolha = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(escolha);
  DBEdit16Exit(DBEdit16);
}

// Tests the reception in two steps: it must be found for this company and supplier, and it must
// not already be linked. An empty reception is accepted as it is.
void TF_Nota_Entrada_Detalhe::DBEdit16Exit(TObject*) {
  TQuery* n = Nota();
  TField* recepcao = n->FieldByName("ID_RECEPCAO_PRODUTO");
  if (recepcao->IsNull()) return;
  bool valida = !AbreQuery(kSqlRecepcao,
                           {{"ID_RECEPCAO_PRODUTO", recepcao->Value()},
                            {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                            {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()}})
                     ->IsEmpty();
  // The second test is for a new note or a changed reception. A stored note that keeps reception
  // 50 would otherwise be refused because of its own link; changed to 51, it is tested. If the
  // first test has failed, this query is not run.
  if (valida && (n->State() == dsInsert ||
                 (n->State() == dsEdit && recepcao->AsString() != recepcao->OldValue().AsString())))
    valida = AbreQuery(kSqlRecepcaoLigada, {{"ID_RECEPCAO_PRODUTO", recepcao->Value()}})->IsEmpty();
  if (!valida) {
    // Outside edit the field cannot be written, so the code stays and the refusal is given alone.
    if (EmEdicao(n)) recepcao->Clear();
    Recusa("Recepção do Produto não informada no Sistema!", mtWarning, DBEdit16);
  }
}

// ---- the item sums ----

void TF_Nota_Entrada_Detalhe::AtualizaValorNota() {
  // Carries the item sums of three values up to the header, overwriting what was typed there; the
  // other totals are not recalculated here.
  TQuery* n = Nota();
  auto somas =
      AbreQuery(kSqlSomaItens,
                {{"sequencial_nota_entrada", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // GravaNotaAntes is reached with the note in edit and the new sums in place, so it has to come
  // last.
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("SUBSTITUICAO_ICMS")->SetValue(somas->FieldByName("VALOR_TOTAL_ICMS_ST")->Value());
  n->FieldByName("FRETE")->SetValue(somas->FieldByName("VALOR_FRETE")->Value());
  n->FieldByName("VALOR_IMPOSTO_IMPORTACAO")
      ->SetValue(somas->FieldByName("VALOR_IMPOSTO_IMPORTACAO")->Value());
  GravaNotaAntes();
}

}  // namespace vorta
