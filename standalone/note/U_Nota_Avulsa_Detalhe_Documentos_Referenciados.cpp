/*
 * Searches for notes that can be referenced, lets the user tick them, and inserts one row for each
 * tick, or one row for a typed access key. The radio buttons drive it: TipoDocumento turns them
 * into the number that selects the category table, the panel shown and the query filter. The
 * caller sets vSeqeuncialNotaSaida first, since both the search and the inserts use it. Confirming
 * runs InsereReferencias inside a transaction and closes the form with mrOk only when that
 * succeeds; a refusal or an error leaves the form open.
 */
#include "standalone/note/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados* F_Nota_Avulsa_Detalhe_Documentos_Referenciados =
    nullptr;

namespace {

// The recipient's electronic notes of the kind and period not yet referenced
// by the note, the note itself left out.
const char* const kSqlDocumentos = R"sql(
SELECT /*PRG #4486*/ 0 SELECIONAR, NF.ID_NOTA_FISCAL,
       DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, M.CODIGO, NF.ESPECIE,
       NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.VALOR_TOTAL,
       NF.CHAVE_ACESSO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_FIS.MODELO_DOCUMENTO_EFD M, VORTA_VEN.ENTIDADE E
 WHERE M.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD
   AND E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
   AND E.CODIGO_ENTIDADE = :codigo_entidade
   AND (NF.CATEGORIA = :categoria OR :categoria = 0)
   AND NF.TIPO_DOCUMENTO = :tipo_documento
   AND TRUNC(NF.DATA_EMISSAO) BETWEEN :data_inicial AND :data_final
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_SAIDA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
                      AND D.ID_NOTA_FISCAL_REFERENCIADA = NF.ID_NOTA_FISCAL)
   AND (NF.TIPO_DOCUMENTO = 0
        OR (NF.TIPO_DOCUMENTO = 1 AND NVL(NF.SEQUENCIAL_NOTA, 0) <> :sequencial_nota_saida))
 ORDER BY NF.DATA_EMISSAO
)sql";

// One of the two references is null in each row: a ticked note brings its
// ID_NOTA_FISCAL_REFERENCIADA, a typed key only its CHAVE_ACESSO.
const char* const kSqlInsereDocumento = R"sql(
BEGIN /*PRG #4486*/
  INSERT INTO VORTA_MAT.NOTA_SAIDA_DOCUMENTOS
    (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO)
  VALUES
    (:ID_NOTA_SAIDA_DOCUMENTOS, :SEQUENCIAL_NOTA_SAIDA, :ID_NOTA_FISCAL_REFERENCIADA,
     :CHAVE_ACESSO);
END;
)sql";

// The alias "Código" is the column name b_categoriaClick hands to the search form, so the two must
// change together.
const char* const kSqlCategoriasEntrada = R"sql(
SELECT /*PRG #4486*/ SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
)sql";

const char* const kSqlCategoriasPedido = R"sql(
SELECT /*PRG #4486*/ SEQUENCIAL_CATEGORIA_PEDIDO "Código", DESCRICAO "Descrição"
  FROM VORTA_VEN.CATEGORIA_PEDIDO
)sql";

// EXISTS rather than joins keeps an entity that is both supplier and customer on a single line.
const char* const kSqlEntidades = R"sql(
SELECT /*PRG #4486*/ E.CODIGO_ENTIDADE "Código", E.NOME "Razão Social"
  FROM VORTA_VEN.ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM VORTA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = E.ID_ENTIDADE)
    OR EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE)
)sql";

// The values are bound as they are to :tipo_documento. The last condition of kSqlDocumentos
// accepts only 0 and 1, so a search with kTerceiro returns no rows, which b_confirmarClick relies
// on.
constexpr int kEntrada = 0, kSaida = 1, kTerceiro = 2;

// Blank text counts as 0, which for the category means no filter. Text that is not a number makes
// StrToFloat throw.
double Numero(const TEdit* e) {
  const std::string t = Trim(e->Text());
  return t.empty() ? 0 : StrToFloat(t);
}

}  // namespace

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(
    TComponent* owner)
    : TF_Consult_Form(owner) {
  Caption = "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados";
  for (TSpeedButton* b : {b_legenda, b_grafico, b_detalhe, b_imprime})
    if (b) b->SetVisible(false);
  using Tela = TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;
  // The handler is kept as a member pointer and called through this, so a derived form that
  // overrides one of these virtual methods gets the click.
  auto botao = [this](const char* nome, const char* titulo, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = make<TSpeedButton>(this, nome, ToolBar1);
    b->Caption = titulo;
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  b_localizar = botao("b_localizar", "&Localizar", &Tela::b_localizarClick);
  b_confirmar = botao("b_confirmar", "&Confirmar", &Tela::b_confirmarClick);
  b_cancelar = botao("b_cancelar", "C&ancelar", &Tela::b_cancelarClick);

  Q_Documentos = QueryDaTela(this, "Q_Documentos", kSqlDocumentos);
  // What is ticked stays on the screen.
  UPD_Documentos = AtualizacaoDaQuery(this, "UPD_Documentos", Q_Documentos,
                                      {.InsertSQL = "select 1 from dual",
                                       .ModifySQL = "select 1 from dual",
                                       .DeleteSQL = "select 1 from dual"});
  DS_Documentos = FonteDe(this, "DS_Documentos", Q_Documentos);

  TPanel* tipo = Painel(this, "PnlTipo", this, alTop);
  RBNotaEntrada = make<TRadioButton>(this, "RBNotaEntrada", tipo);
  RBNotaEntrada->Caption = "Entrada";
  RBNotaSaida = make<TRadioButton>(this, "RBNotaSaida", tipo);
  RBNotaSaida->Caption = "Saída";
  // Checked before the OnClick handlers are attached below, so the initial choice cannot run
  // TipoClick while the filter controls it touches are still null.
  RBNotaSaida->SetChecked(true);
  rdbTerceiro = make<TRadioButton>(this, "rdbTerceiro", tipo);
  rdbTerceiro->Caption = "Terceiro";
  for (TRadioButton* r : {RBNotaEntrada, RBNotaSaida, rdbTerceiro})
    r->OnClick = [this](TObject* s) { TipoClick(s); };

  PnlFiltros = Painel(this, "PnlFiltros", this, alTop);
  Rotulo(this, "lbCategoria", PnlFiltros, "Categoria");
  EdtCategora = make<TEdit>(this, "EdtCategora", PnlFiltros);
  // "0" is the value for which the query skips its category condition.
  EdtCategora->SetText("0");
  EdtCategora->OnExit = [this](TObject* s) { EdtCategoraExit(s); };
  b_categoria = Botao(this, "b_categoria", PnlFiltros, "");
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  LblCategoria = Rotulo(this, "LblCategoria", PnlFiltros, "< Todas >");
  Rotulo(this, "lbEntidade", PnlFiltros, "Entidade");
  EdtEntidade = make<TEdit>(this, "EdtEntidade", PnlFiltros);
  EdtEntidade->OnExit = [this](TObject* s) { EdtEntidadeExit(s); };
  b_entidade = Botao(this, "b_entidade", PnlFiltros, "");
  b_entidade->OnClick = [this](TObject* s) { b_entidadeClick(s); };
  LblEntidade = Rotulo(this, "LblEntidade", PnlFiltros, "");
  Rotulo(this, "lbEmissao", PnlFiltros, "Emissão");
  EdtDataEmissaoInicial = make<TcxDateEdit>(this, "EdtDataEmissaoInicial", PnlFiltros);
  Rotulo(this, "lbAte", PnlFiltros, "a");
  EdtDataEmissaoFinal = make<TcxDateEdit>(this, "EdtDataEmissaoFinal", PnlFiltros);

  pnlChave = Painel(this, "pnlChave", this, alTop);
  Rotulo(this, "lbChave", pnlChave, "Chave de Acesso");
  edtChaveAcesso = make<TEdit>(this, "edtChaveAcesso", pnlChave);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Documentos);
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  // The tick is the one column left editable; the columns made in the loop below turn editing off.
  TcxGridDBColumn* sel = cxGrid1DBTableView1->CreateColumn("cxGrid1DBTableView1SELECIONAR");
  sel->DataBinding.FieldName = "SELECIONAR";
  sel->Properties.CheckBox = true;
  sel->Caption = "";
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"ESPECIE", "Espécie"},
                                                        {"SERIE", "Série"},
                                                        {"NUMERO_DOCUMENTO", "Documento"},
                                                        {"CATEGORIA", "Categoria"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"CHAVE_ACESSO", "Chave de Acesso"}}) {
    TcxGridDBColumn* c =
        cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = false;
  }
}

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::
    ~TF_Nota_Avulsa_Detalhe_Documentos_Referenciados() {
  if (F_Nota_Avulsa_Detalhe_Documentos_Referenciados == this)
    F_Nota_Avulsa_Detalhe_Documentos_Referenciados = nullptr;
}

// Falls through to kTerceiro whenever neither of the first two buttons is checked.
int TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TipoDocumento() const {
  if (RBNotaEntrada->Checked()) return kEntrada;
  if (RBNotaSaida->Checked()) return kSaida;
  return kTerceiro;
}

// Visibility and enabling change together, so controls of the hidden mode cannot take input. The
// text and ticks they hold are not cleared here.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::ModoChaveAcesso(bool Chave) {
  pnlChave->SetVisible(Chave);
  pnlChave->SetEnabled(Chave);
  PnlFiltros->SetVisible(!Chave);
  PnlFiltros->SetEnabled(!Chave);
  cxGrid1->SetVisible(!Chave);
  cxGrid1->SetEnabled(!Chave);
}

// Incoming and outgoing notes take their categories from different tables, so a code typed for one
// kind must not filter the other.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::LimpaCategoria() {
  EdtCategora->SetText("0");
  EdtCategoraExit(EdtCategora);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(TObject* Sender) {
  TF_Consult_Form::FormShow(Sender);
  // The floor drops the time of day. With a server value of 45000.75, hoje is 45000 and the range
  // runs from 44970 to 45000; the query truncates DATA_EMISSAO and BETWEEN includes both ends, so
  // notes issued later today still match.
  const double hoje = std::floor(static_cast<double>(DataHoraServidor()));
  EdtDataEmissaoInicial->SetText(DateToStr(TDateTime(hoje - 30)));
  EdtDataEmissaoFinal->SetText(DateToStr(TDateTime(hoje)));
  // The entity starts as the customer of the note current in the list form. Without that form, or
  // with its query closed, the edit keeps its text.
  TF_Nota_Avulsa* lista = F_Nota_Avulsa;
  if (lista && lista->Q_Nota_Saida->Active())
    EdtEntidade->SetText(Trim(lista->Q_Nota_Saida->FieldByName("CODIGO_CLIENTE")->AsString()));
  // Called directly because the name label has to follow the text even though the user has not
  // left the edit.
  EdtEntidadeExit(EdtEntidade);
  ModoChaveAcesso(false);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TipoClick(TObject*) {
  // A third party's document is not looked up in the system, so this mode only swaps the panels.
  // The other two reset the category before searching, otherwise the search would run with the
  // previous kind's code.
  if (TipoDocumento() == kTerceiro) {
    ModoChaveAcesso(true);
    return;
  }
  ModoChaveAcesso(false);
  LimpaCategoria();
  b_localizarClick(b_localizar);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_categoriaClick(TObject*) {
  const bool entrada = TipoDocumento() == kEntrada;
  const Variant escolha = F_PesquisaGlobal5->Open(
      entrada ? kSqlCategoriasEntrada : kSqlCategoriasPedido, 1, "Código", pgWordSearch, 3, 2);
  // A null choice leaves the present filter and its label untouched.
  if (escolha.IsNull()) return;
  EdtCategora->SetText(escolha.AsString());
  EdtCategoraExit(EdtCategora);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtCategoraExit(TObject*) {
  const std::string codigo = Trim(EdtCategora->Text());
  // Blank and "0" both mean all categories; writing "0" back makes the edit show what the search
  // will use.
  if (codigo.empty() || codigo == "0") {
    EdtCategora->SetText("0");
    LblCategoria->Caption = "<Todas>";
    return;
  }
  const bool entrada = TipoDocumento() == kEntrada;
  const Variant descricao = entrada
                                ? BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "descricao",
                                                  "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(codigo))
                                : BuscaValorCampo("VORTA_VEN.CATEGORIA_PEDIDO", "descricao",
                                                  "SEQUENCIAL_CATEGORIA_PEDIDO", Variant(codigo));
  // A null description only blanks the label. The code stays in the edit and still filters the
  // next search.
  LblCategoria->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_entidadeClick(TObject*) {
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlEntidades, 1, "Código", pgWordSearch, 3, 2);
  if (escolha.IsNull()) return;
  EdtEntidade->SetText(escolha.AsString());
  EdtEntidadeExit(EdtEntidade);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtEntidadeExit(TObject*) {
  const std::string codigo = Trim(EdtEntidade->Text());
  if (codigo.empty()) {
    LblEntidade->Caption = "";
    return;
  }
  // The name is for display only; the search binds the code in the edit, whether or not a name
  // came back.
  const Variant nome =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "nome", "CODIGO_ENTIDADE", Variant(codigo));
  LblEntidade->Caption = nome.IsNull() ? std::string() : nome.AsString();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_localizarClick(TObject*) {
  // The query is closed before its parameters change and opened once all are set. StrToDate throws
  // on a blank or malformed date, in which case Open is not reached and the query stays closed.
  // Running it again also discards the ticks, as SELECIONAR comes back as 0.
  Q_Documentos->Close();
  Q_Documentos->ParamByName("codigo_entidade").SetValue(Variant(Numero(EdtEntidade)));
  Q_Documentos->ParamByName("categoria").SetValue(Variant(Numero(EdtCategora)));
  Q_Documentos->ParamByName("tipo_documento").SetValue(Variant(TipoDocumento()));
  Q_Documentos->ParamByName("data_inicial")
      .SetValue(Variant(StrToDate(Trim(EdtDataEmissaoInicial->Text()))));
  Q_Documentos->ParamByName("data_final")
      .SetValue(Variant(StrToDate(Trim(EdtDataEmissaoFinal->Text()))));
  Q_Documentos->ParamByName("sequencial_nota_saida").SetValue(Variant(vSeqeuncialNotaSaida));
  Q_Documentos->Open();
}

// Must run inside the caller's transaction: it inserts as it goes and may return false after some
// rows are in, counting on the caller to undo them.
bool TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::InsereReferencias() {
  int inseridos = 0;
  auto insere = [&](const Variant& documento, const Variant& chave) {
    // The key is drawn from the sequence separately for each row, and the count goes up only after
    // the insert has returned without throwing.
    ExecutaSQL(kSqlInsereDocumento,
               {{"ID_NOTA_SAIDA_DOCUMENTOS",
                 Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA_DOCUMENTO"))},
                {"SEQUENCIAL_NOTA_SAIDA", Variant(vSeqeuncialNotaSaida)},
                {"ID_NOTA_FISCAL_REFERENCIADA", documento},
                {"CHAVE_ACESSO", chave}});
    ++inseridos;
  };
  // The cursor stands on whichever row the user last touched, so the walk starts again from the
  // top to reach every tick.
  Q_Documentos->First();
  while (!Q_Documentos->Eof()) {
    // A null tick counts as 0. Three rows holding 1, 0 and 1 give two inserts, each with the
    // note's id and a null key.
    if (ValorOuZero(Q_Documentos->FieldByName("SELECIONAR")->Value()) == 1)
      insere(Q_Documentos->FieldByName("ID_NOTA_FISCAL")->Value(), Variant());
    Q_Documentos->Next();
  }
  if (TipoDocumento() == kTerceiro) {
    const std::string chave = edtChaveAcesso->Text();
    if (Trim(chave).empty()) {
      MessageDlg(
          "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados",
          mtWarning, {mbOK});
      return false;
    }
    // The size is that of the text as typed, not trimmed: 44 digits followed by a blank measure 45
    // and are refused.
    if (chave.size() != 44) {
      MessageDlg("Chave de Acesso deve possuir 44 dígitos", mtWarning, {mbOK});
      return false;
    }
    insere(Variant(), Variant(chave));
  }
  // Reached with zero only in the two search modes, since a third party's accepted key has already
  // counted as one.
  if (inseridos == 0) {
    MessageDlg(
        "Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados",
        mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_confirmarClick(TObject*) {
  bool confirmado = false;
  try {
    // Searching with kTerceiro empties the result, so ticks left from an earlier incoming or
    // outgoing search are not inserted along with the key. It sits inside the try so that a
    // failing search is reported like a failing insert.
    if (TipoDocumento() == kTerceiro) b_localizarClick(b_localizar);
    // A refusal rolls back what was inserted before it.
    NaTransacao(*Q_Documentos->Database(), [&] {
      confirmado = InsereReferencias();
      // Returning normally would let the transaction finish, so a refusal has to leave by an
      // exception.
      if (!confirmado) Abort();
    });
  } catch (const EAbort&) {
    // Silent because InsereReferencias has already told the user why it refused.
    return;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Problemas ao Inserir Documentos Referenciados\r") + e.what(), mtError,
               {mbOK});
    // No modal result is set, so the form stays open and the user can correct the input and
    // confirm again.
    return;
  }
  // By this point NaTransacao has returned without an exception, so mrOk tells the caller that the
  // references were inserted.
  if (confirmado) {
    SetModalResult(mrOk);
  }
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_cancelarClick(TObject*) {
  // Nothing needs undoing: ticks live only in the result set, and rows are written only by
  // b_confirmarClick.
  SetModalResult(mrCancel);
}

}  // namespace vorta
