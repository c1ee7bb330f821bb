/*
 * Edits one row of the discount table through data-aware controls bound to MainTable. Each of the
 * four key fields has an exit handler that looks the typed code up and writes its description into
 * the row, and a search button that puts the chosen code into the column and then runs that same
 * exit handler, so typing and searching fill the row alike. AjustaChaves, run on showing and after
 * a new record, opens the keys only while the row is being inserted. The weight class search also
 * needs the species already entered and the company read on showing.
 */
#include "livestock/purchasing/U_TabelaDescontoDetalhe.h"

#include <initializer_list>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoNumero.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_TabelaDescontoDetalhe* F_TabelaDescontoDetalhe = nullptr;

namespace {

// A weight class brings its weight range along with the description, so it has a query of its own;
// PreencheChave fetches a single description only.
const char* const kSqlClassificacaoDetalhe = R"sql(
SELECT /*PRG# 8970*/ DESCRICAO, PESO_INICIAL, PESO_FINAL
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM
)sql";

// PesquisaChave names the "Descrição" column to F_PesquisaGlobal5, so this query and the other
// searches must keep that alias exactly as written.
const char* const kPesquisaEspecieDetalhe = R"sql(
SELECT /*PRG# 8970*/ ID_ESPECIE_GADO "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.ESPECIE_GADO
)sql";

// The company's weight classes of exactly one species.
const char* const kPesquisaClassificacaoDetalhe = R"sql(
SELECT /*PRG# 8970*/ ID_CLASSIFICACAO_PESAGEM "Código", DESCRICAO "Descrição",
       PESO_INICIAL "Peso Inicial", PESO_FINAL "Peso Final"
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

const char* const kPesquisaTipificacaoDetalhe = R"sql(
SELECT /*PRG# 8970*/ ID_TIPIFICACAO_GADO "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.TIPIFICACAO_GADO
)sql";

const char* const kPesquisaQualidadeDetalhe = R"sql(
SELECT /*PRG# 8970*/ ID_QUALIDADE_CARCACA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.QUALIDADE_CARCACA
)sql";

// A key edit left empty changes nothing.
bool Vazio(const TDBEdit* campo) { return Trim(campo->Text()).empty(); }

}  // namespace

// Builds the controls and wires their events. The edits are bound by column name to DS_MainTable,
// which gets its dataset only in FormShow, so nothing here may read the row.
TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Tabela Desconto Detalhe";
  DS_MainTable = make<TDataSource>(this, "DS_MainTable");
  TDataSource* fonte = DS_MainTable;
  Panel1 = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lblEmpresa", Panel1, "Empresa");
  txtEmpresa = TextoDB(this, "txtEmpresa", Panel1, fonte, "DESC_EMPRESA");
  Rotulo(this, "lblEspecie", Panel1, "Espécie");
  edtEspecie = CampoDB(this, "edtEspecie", Panel1, fonte, "ID_ESPECIE_GADO");
  btnEspecie = Botao(this, "btnEspecie", Panel1, "", "Pesquisa Espécie");
  txtEspecie = TextoDB(this, "txtEspecie", Panel1, fonte, "DESC_ESPECIE_GADO");
  Rotulo(this, "lblClassificacao", Panel1, "Classificação");
  edtClassificacao = CampoDB(this, "edtClassificacao", Panel1, fonte, "ID_CLASSIFICACAO_PESAGEM");
  btnClassificacao = Botao(this, "btnClassificacao", Panel1, "", "Pesquisa Classificação");
  txtClassificacao = TextoDB(this, "txtClassificacao", Panel1, fonte, "DESC_CLASSIFICACAO_PESAGEM");
  Rotulo(this, "lblPesoInicial", Panel1, "Peso Inicial");
  txtPesoInicial = TextoDB(this, "txtPesoInicial", Panel1, fonte, "PESO_INICIAL");
  Rotulo(this, "lblPesoFinal", Panel1, "Peso Final");
  txtPesoFinal = TextoDB(this, "txtPesoFinal", Panel1, fonte, "PESO_FINAL");
  Rotulo(this, "lblTipificacao", Panel1, "Tipificação");
  edtTipificacao = CampoDB(this, "edtTipificacao", Panel1, fonte, "ID_TIPIFICACAO_GADO");
  btnTipificacao = Botao(this, "btnTipificacao", Panel1, "", "Pesquisa Tipificação");
  txtTipificacao = TextoDB(this, "txtTipificacao", Panel1, fonte, "DESC_TIPIFICACAO_GADO");
  Rotulo(this, "lblQualidade", Panel1, "Qualidade");
  edtQualidade = CampoDB(this, "edtQualidade", Panel1, fonte, "ID_QUALIDADE_CARCACA");
  btnQualidade = Botao(this, "btnQualidade", Panel1, "", "Pesquisa Qualidade");
  txtQualidade = TextoDB(this, "txtQualidade", Panel1, fonte, "DESC_QUALIDADE_CARCACA");
  Rotulo(this, "lblDesconto", Panel1, "% Desconto");
  edtDesconto = CampoDB(this, "edtDesconto", Panel1, fonte, "PERCENTUAL_DESCONTO");

  // The lambdas call the virtual handlers through this, so a derived form that overrides one has
  // its own version run without wiring the event again.
  edtEspecie->OnExit = [this](TObject* s) { edtEspecieExit(s); };
  edtClassificacao->OnExit = [this](TObject* s) { edtClassificacaoExit(s); };
  edtTipificacao->OnExit = [this](TObject* s) { edtTipificacaoExit(s); };
  edtQualidade->OnExit = [this](TObject* s) { edtQualidadeExit(s); };
  btnEspecie->OnClick = [this](TObject* s) { btnEspecieClick(s); };
  btnClassificacao->OnClick = [this](TObject* s) { btnClassificacaoClick(s); };
  btnTipificacao->OnClick = [this](TObject* s) { btnTipificacaoClick(s); };
  btnQualidade->OnClick = [this](TObject* s) { btnQualidadeClick(s); };
  LigaF3(edtEspecie, btnEspecie);
  LigaF3(edtClassificacao, btnClassificacao);
  LigaF3(edtTipificacao, btnTipificacao);
  LigaF3(edtQualidade, btnQualidade);
}

// Clears the global only when it points at this form, so destroying one instance leaves a pointer
// to another untouched.
TF_TabelaDescontoDetalhe::~TF_TabelaDescontoDetalhe() {
  if (F_TabelaDescontoDetalhe == this) F_TabelaDescontoDetalhe = nullptr;
}

void TF_TabelaDescontoDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  FirstTabField = edtEspecie;
}

void TF_TabelaDescontoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  DS_MainTable->SetDataSet(MainTable);
  // Taken once, on showing: btnClassificacaoClick later uses this number and does not read the row
  // again. MainTable must therefore be set and stand on the right row before the form is shown.
  vCodigoEmpresa = static_cast<int>(ValorOuZero(MainTable->FieldByName("CODIGO_EMPRESA")->Value()));
  AjustaChaves();
}

void TF_TabelaDescontoDetalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid5::B_NovoClick(Sender);
  // AjustaChaves goes by MainTable's state, so it has to run after the base handler has dealt with
  // the new record.
  AjustaChaves();
}

// Locks or frees the four key edits and their buttons together. Any state other than dsInsert
// counts as an existing row: its keys stay fixed and the focus goes to the discount.
void TF_TabelaDescontoDetalhe::AjustaChaves() {
  const bool inserindo = MainTable->State() == dsInsert;
  for (TControl* c :
       std::initializer_list<TControl*>{edtEspecie, btnEspecie, edtClassificacao, btnClassificacao,
                                        edtTipificacao, btnTipificacao, edtQualidade, btnQualidade})
    c->SetEnabled(inserindo);
  // The focus is moved after the enabling, since a control that is still disabled cannot take it.
  TWinControl* foco = inserindo ? static_cast<TWinControl*>(edtEspecie) : edtDesconto;
  if (foco->CanFocus()) foco->SetFocus();
}

namespace {

// The description of a key in its table into the row; nothing found clears
// the key and what it filled, and the focus goes back to its field.
void PreencheChave(TDataSet* Linha, TDBEdit* Campo, const char* Tabela, const char* Chave,
                   const char* Descricao) {
  // The lookup uses the field's value and not the edit's text, so the code must already be in the
  // row when this runs.
  const Variant achado = BuscaValorCampo(Tabela, "DESCRICAO", Chave, Campo->Field()->AsVariant());
  if (achado.IsNull()) {
    // With the key cleared, the next exit finds the edit empty and returns at once, so a wrong
    // code does not hold the user in the field.
    Linha->FieldByName(Campo->DataField())->Clear();
    Linha->FieldByName(Descricao)->Clear();
    if (Campo->CanFocus()) Campo->SetFocus();
    return;
  }
  Linha->FieldByName(Descricao)->SetValue(achado);
}

}  // namespace

void TF_TabelaDescontoDetalhe::edtEspecieExit(TObject*) {
  if (Vazio(edtEspecie)) return;
  PreencheChave(MainTable, edtEspecie, "VORTA_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO",
                "DESC_ESPECIE_GADO");
}

void TF_TabelaDescontoDetalhe::edtClassificacaoExit(TObject*) {
  if (Vazio(edtClassificacao)) return;
  auto q = AbreQuery(kSqlClassificacaoDetalhe,
                     {{"ID_CLASSIFICACAO_PESAGEM",
                       MainTable->FieldByName("ID_CLASSIFICACAO_PESAGEM")->AsVariant()}});
  if (q->IsEmpty()) {
    // The code goes together with the three values it filled, so no description or weight range of
    // an earlier class is left beside an empty key.
    for (const char* c :
         {"ID_CLASSIFICACAO_PESAGEM", "DESC_CLASSIFICACAO_PESAGEM", "PESO_INICIAL", "PESO_FINAL"})
      MainTable->FieldByName(c)->Clear();
    if (edtClassificacao->CanFocus()) edtClassificacao->SetFocus();
    return;
  }
  MainTable->FieldByName("DESC_CLASSIFICACAO_PESAGEM")
      ->SetValue(q->FieldByName("DESCRICAO")->AsVariant());
  MainTable->FieldByName("PESO_INICIAL")->SetValue(q->FieldByName("PESO_INICIAL")->AsVariant());
  MainTable->FieldByName("PESO_FINAL")->SetValue(q->FieldByName("PESO_FINAL")->AsVariant());
}

void TF_TabelaDescontoDetalhe::edtTipificacaoExit(TObject*) {
  if (Vazio(edtTipificacao)) return;
  PreencheChave(MainTable, edtTipificacao, "VORTA_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO",
                "DESC_TIPIFICACAO_GADO");
}

void TF_TabelaDescontoDetalhe::edtQualidadeExit(TObject*) {
  if (Vazio(edtQualidade)) return;
  // A new entry of quality 0 is of every quality.
  if (MainTable->State() == dsInsert && Trim(edtQualidade->Text()) == "0") {
    // Settled before PreencheChave, which would look 0 up in the table and clear the key if it
    // found no such quality.
    MainTable->FieldByName("DESC_QUALIDADE_CARCACA")->SetAsString("< Todas >");
    return;
  }
  PreencheChave(MainTable, edtQualidade, "VORTA_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA",
                "DESC_QUALIDADE_CARCACA");
}

void TF_TabelaDescontoDetalhe::PesquisaChave(
    TSpeedButton* Botao, TDBEdit* Campo, const char* Coluna, const char* SQL,
    const std::vector<std::pair<std::string, Variant>>& Params) {
  // A disabled button stops the search whichever way the handler was reached, so the keys of an
  // existing row stay as they are.
  if (!Botao->Enabled()) return;
  if (Campo->CanFocus()) Campo->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(SQL, 1, "Descrição", pgWordSearch, 3, 2, Params);
  if (codigo.IsNull()) return;
  // The column is written first because the exit handler reads the code from there. Choosing
  // species 7, for example, puts 7 in ID_ESPECIE_GADO, and edtEspecieExit then fills
  // DESC_ESPECIE_GADO at once, without waiting for the user to leave the field.
  MainTable->FieldByName(Coluna)->SetValue(codigo);
  if (Campo->OnExit) Campo->OnExit(Campo);
}

void TF_TabelaDescontoDetalhe::btnEspecieClick(TObject*) {
  PesquisaChave(btnEspecie, edtEspecie, "ID_ESPECIE_GADO", kPesquisaEspecieDetalhe);
}

void TF_TabelaDescontoDetalhe::btnClassificacaoClick(TObject*) {
  // Tested here as well as in PesquisaChave, so that a locked key does not bring up the species
  // warning.
  if (!btnClassificacao->Enabled()) return;
  if (Vazio(edtEspecie)) {
    MessageDlg("É necessário informar a Espécie Gado!", mtWarning, {mbOK}, 0);
    if (edtEspecie->CanFocus()) edtEspecie->SetFocus();
    return;
  }
  // Both values narrow the list: with company 2 and species 5, only the classes stored for that
  // pair are offered.
  PesquisaChave(btnClassificacao, edtClassificacao, "ID_CLASSIFICACAO_PESAGEM",
                kPesquisaClassificacaoDetalhe,
                {{"CODIGO_EMPRESA", Variant(vCodigoEmpresa)},
                 {"ID_ESPECIE_GADO", Variant(ValorDigitadoNaCaixa(edtEspecie, 0))}});
}

void TF_TabelaDescontoDetalhe::btnTipificacaoClick(TObject*) {
  PesquisaChave(btnTipificacao, edtTipificacao, "ID_TIPIFICACAO_GADO", kPesquisaTipificacaoDetalhe);
}

void TF_TabelaDescontoDetalhe::btnQualidadeClick(TObject*) {
  PesquisaChave(btnQualidade, edtQualidade, "ID_QUALIDADE_CARCACA", kPesquisaQualidadeDetalhe);
}

}  // namespace vorta
