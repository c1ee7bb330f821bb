// The list's life and its notes tab: opening (refused unless the unified
// incoming notes are switched on), showing, closing, the search of the
// active tab, the search bar, the tabs, the row colours and the note
// commands that drive the detail screen.
#include "edocs/console/U_eDoc.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo/Comum.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace lista_entrada;

namespace lista_entrada {

// Control does not come back from this call: Abort raises the silent exception that unwinds the
// calling command. The focus therefore has to move before it, and a null Foco leaves the focus
// where it is.
void RecusaCaixa(const std::string& Mensagem, const std::string& Titulo, int Flags,
                 TWinControl* Foco) {
  Application().MessageBox(Mensagem, Titulo, Flags);
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

// Blank or unreadable text gives hoje in place of an error, so a cleared date box still searches
// with a valid date. DateOf drops the time of day in both cases.
TDateTime DataDoEdit(const TCustomEdit* edit, TDateTime hoje) {
  TDateTime data;
  if (!TryStrToDate(Trim(edit->Text()), data)) data = hoje;
  return DateOf(data);
}

}  // namespace lista_entrada

namespace {

// FormShow runs this for the user's current company, not for the one picked in Combo_Empresa. The
// three columns without NVL may come back null and pass through ValorOuZero there.
constexpr const char* kSqlParametrosVendas = R"sql(
SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR,
       NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The package's flag that the incoming-note screens of this module are in
// use; each call commits at once.
constexpr const char* kSqlNotaSuprimento = R"sql(
BEGIN
  Vorta_mat.pkg_nota_entrada.set_nota_suprimento(:ATIVA);
  COMMIT;
END;
)sql";

// The dialog is one of multiple choice: its first column is the flag the
// ticks set, and the code it returns is the column after it.
constexpr const char* kSqlNomeFornecedor = R"sql(
SELECT 0 SEL, CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social", CGC "CNPJ"
  FROM VORTA_MAT.FORNECEDOR
)sql";

constexpr const char* kMsgSemEmpresa = "Empresa não foi selecionada.";

// The column each search field compares, by tab.
struct CampoPesquisa {
  // The name is matched exactly against the text of ComboCampo. "Chave de Acesso", "Código
  // Emitente" and "Nome Emitente" are also compared literally in the handlers below, so a new
  // wording has to be changed in each place.
  const char* nome;
  // The typed text must parse as a number or the search is refused; with a comparison operator it
  // is also bound as a number.
  bool numerico;
  // The typed text is reduced to its digits before the comparison, so 12.345-6 is searched as
  // 123456. The columns given for such a field must hold or yield bare digits too.
  bool soDigitos;
  const char* notas;
  const char* xml;
  const char* multiCte;
};

// In the notes columns, DECODE(F.CGC, NULL, ...) picks the side the note belongs to: without a
// supplier CGC the client's code or name is compared, otherwise the supplier's.
constexpr CampoPesquisa kCampos[] = {
    {"Documento", true, false, "N.NOTA_ENTRADA", "MDE.NNF", "I.CTE_NUMERO"},
    {"Chave de Acesso", false, true, "N.CHAVE_ACESSO_NFE", "MDE.CHAVE", "I.CTE_CHAVE_ACESSO"},
    {"Código Emitente", true, false, "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)",
     "NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)", "NVL(NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE)"},
    // Registers keep a CNPJ as typed, dots and all; the digits are compared.
    {"CPF/CNPJ Emitente", false, true, "VORTA.SO_NUMERO(NVL(F.CGC, C.CGC))", "MDE.CNPJ_EMITENTE",
     "C.CGC"},
    {"Nome Emitente", false, false, "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)",
     "MDE.NOME_EMITENTE", "NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL)"},
};

}  // namespace

// Zero stands for no company chosen; callers test for it before they run what needs a company.
double TF_Nota_Entrada_Novo::EmpresaSelecionada() const {
  return ValorOuZero(Combo_Empresa->KeyValue());
}

// Puts the combo back on the user's current company before it aborts, so the next attempt starts
// from a valid choice. Like RecusaCaixa it does not return, and callers rely on that to stop.
void TF_Nota_Entrada_Novo::RecusaSemEmpresa() {
  Application().MessageBox(kMsgSemEmpresa, "Informação", MB_ICONINFORMATION);
  Variant atual = EmpresaAtual();
  Q_Empresa->Locate("CODIGO_EMPRESA", atual);
  Combo_Empresa->SetKeyValue(atual);
  if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
  Abort();
}

// ---- opening, showing, closing --------------------------------------------------

void TF_Nota_Entrada_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  vAtivaCadNotaEntrada = true;
  // A configuration without a value lets the screen open; a value that is present and zero refuses
  // it. So null and 1 go on, and 0 shows the message.
  Variant ativa = ValorConfiguracao("ATIVA_NOTA_ENTRADA_UNIFICADA");
  if (!ativa.IsNull() && ValorOuZero(ativa) == 0) {
    vAtivaCadNotaEntrada = false;
    MessageDlg(
        "É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro "
        "\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" ",
        mtError, {mbOK});
    // The form is still being created here, so the closing is left to FormShow, which reads this
    // flag first.
    fechaAoMostrar_ = true;
  }
  if (vAtivaCadNotaEntrada) {
    SQLOriginalNotaEntrada = Q_Nota_Entrada->SQL.Text();
    SQLOriginalImportaXML = Q_ImportaXML->SQL.Text();
    SQLOriginalMultiCTE = Q_MultiCTE->SQL.Text();
    MainTable = Q_Nota_Entrada;
    // Both screens are owned by this list and reached through shared pointers; FormDestroy checks
    // that ownership before it frees them. When the list is refused they are not created here.
    F_Nota_Entrada_Detalhe_Novo =
        make<TF_Nota_Entrada_Detalhe_Novo>(this, "F_Nota_Entrada_Detalhe_Novo");
    F_Dados_XML_Novo = make<TF_Dados_XML_Novo>(this, "F_Dados_XML_Novo");
  }
  if (!Q_Empresa->Active()) Q_Empresa->Open();
  // The parameters are read for the first company of Q_Empresa. If that query is empty, or its
  // code is not positive, the user's current company is used instead.
  double empresa =
      Q_Empresa->IsEmpty() ? 0 : ValorOuZero(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  if (empresa <= 0) empresa = ValorOuZero(EmpresaAtual());
  Q_NotaEntradaParametro->Close();
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_NotaEntradaParametro->Open();
  const bool console =
      ValorOuZero(Q_NotaEntradaParametro->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->Value()) == 1;
  // Without the divergence console the two analysis boxes are hidden and CkbFechadas moves 182
  // units to the left, from 1079 to 897.
  CkbFechadas->Left = console ? 1079 : 897;
  ChkAgAnalise->SetVisible(console);
  ChkAnalisado->SetVisible(console);
  // Both queries served just this layout decision; FormShow opens Q_Empresa again for the combo.
  Q_Empresa->Close();
  Q_NotaEntradaParametro->Close();
}

void TF_Nota_Entrada_Novo::FormShow(TObject* Sender) {
  // A refused list leaves before any query runs: its original SQL texts were not saved and its
  // detail screens were not made.
  if (fechaAoMostrar_) {
    Close();
    return;
  }
  if (vAtivaCadNotaEntrada) {
    vAtivaModoDesenvolvedor = false;
    OrdenaBotoesToolBar(ToolBar1);
    pgPrincipal->SetActivePageIndex(0);
    // Sets by hand the layout that ComboCampoCloseUp gives to a field other than the issuer code:
    // no name label, no lookup button and a box 280 wide.
    lbEmitente->Hide();
    btnPesquisaEmitente->Hide();
    Word_Search->Width = 280;
    // The day comes from the database server, so a workstation with a wrong clock still gets the
    // right default period.
    const TDateTime hoje = DateOf(DataHoraServidor());
    // The notes tab starts with the last 60 days up to today, while the XML and Multi CT-e tabs
    // start with today alone.
    auto datas = [&] {
      DataInicialEd->SetText(DateToStr(TDateTime(hoje - 60)));
      for (TcxDateEdit* e :
           {DataFinalEd, cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE})
        e->SetText(DateToStr(hoje));
    };
    datas();
    ComboCampo->SetText("Documento");

    Q_ConfigVorta->Close();
    Q_ConfigVorta->Open();
    vCalculoFaturamento = Q_ConfigVorta->FieldByName("CALCULO_FATURAMENTO")->AsString();

    // The captions and colours of the situations are the database's.
    const std::pair<const char*, TCheckBox*> situacoes[] = {
        {"D", CkbAbertas},   {"V", CkbAdvertencia}, {"I", CkbDivergentes}, {"C", CkbCanceladas},
        {"R", CkbDenegadas}, {"F", CkbFechadas},    {"O", ChkAgAnalise},   {"L", ChkAnalisado}};
    for (const auto& [codigo, caixa] : situacoes) {
      // SITUACAO carries the code in and the caption out, and COR_LABEL likewise returns the
      // colour. Both must be set again on each turn, since the previous call has left its results
      // in them. CorSituacao later takes the row colours from these boxes.
      SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").SetValue(Variant(codigo));
      SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").SetValue(Variant("clWindowText"));
      SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
      caixa->Caption = SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").AsString();
      caixa->Font.Color =
          StringToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").AsString());
    }

    Q_Empresa->Close();
    Q_Empresa->Open();
    // The combo gets its value before the list's parameters are filled, because EmpresaSelecionada
    // reads the company from it.
    Variant atual = EmpresaAtual();
    Q_Empresa->Locate("CODIGO_EMPRESA", atual);
    Combo_Empresa->SetKeyValue(atual);
    datas();

    TQuery* q = Q_Nota_Entrada;
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    // The first list shows the situations still in progress and leaves out closed, cancelled and
    // denied notes. These values are written directly; from the next search on, btnLocalizaClick
    // takes them from the check boxes.
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
      q->ParamByName(s).SetValue(Variant("S"));
    for (const char* n : {"FECHADA", "CANCELADA", "DENEGADA"})
      q->ParamByName(n).SetValue(Variant("N"));
    q->ParamByName("CHAVE").SetValue(0.0);
    q->ParamByName("DATA_INICIAL").SetValue(DataDoEdit(DataInicialEd, hoje));
    q->ParamByName("DATA_FINAL").SetValue(DataDoEdit(DataFinalEd, hoje));
    // Zero keeps the period in force; a search by access key sends 1 to lift it.
    q->ParamByName("ELIMINAR_FILTRO_DATA").SetValue(0);

    // The package is told before the list opens: a block may write, so one
    // run while the list is open would first read every note of the period,
    // where the list reads only the screenful it shows.
    ExecutaSQL(kSqlNotaSuprimento, {{"ATIVA", Variant(1)}});
    // The inherited method works on Q_Nota_Entrada, set as MainTable in FormCreate, so its
    // parameters must be complete by now. The lines below already read the opened result.
    TF_EntryGrid2::FormShow(Sender);

    qryFluxoEntrada->Close();
    // The company is that of the list's current row; an empty list sends null.
    qryFluxoEntrada->ParamByName("P_CODIGO_EMPRESA")
        .SetValue(q->IsEmpty() ? Variant() : q->FieldByName("CODIGO_EMPRESA")->Value());
    qryFluxoEntrada->Open();
    vFluxoEntrada = qryFluxoEntrada->IsEmpty()
                        ? std::string()
                        : qryFluxoEntrada->FieldByName("FLUXO_ENTRADA")->AsString();
    v_AprovacaoTituloPagar = false;

    auto vendas = AbreQuery(kSqlParametrosVendas, {{"CODIGO_EMPRESA", EmpresaAtual()}});
    const bool temParametros = !vendas->IsEmpty();
    // A company without a parameters row gets 0 for each setting. With utiliza_nfe at 0 the print
    // command goes to the paper form, and the Multi CT-e tab stays hidden.
    auto inteiro = [&](const char* campo) {
      return temParametros ? static_cast<int>(ValorOuZero(vendas->FieldByName(campo)->Value())) : 0;
    };
    utiliza_nfe = inteiro("UTILIZA_NFE");
    tipo_ambiente = inteiro("IDENTIFICACAO_AMBIENTE_NFE");
    tipo_emissor = inteiro("TIPO_EMISSOR");
    tsMultiCte->TabVisible = inteiro("ATIVAR_INTEGRACAO_MULTI_CTE") == 1;
  }
  // The two buttons exclude each other: while ignored documents are displayed the offer is to undo
  // the ignoring, otherwise to ignore.
  const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada->Checked();
  btnIgnorarImportacao->SetVisible(!ignorados);
  btnDesfazerIgnorarImportacao->SetVisible(ignorados);
}

void TF_Nota_Entrada_Novo::FormDestroy(TObject* Sender) {
  // A refused list did not raise the package flag or create the detail screens, so it skips the
  // grid's own closing work and all the steps below.
  if (!vAtivaCadNotaEntrada) {
    TForm::FormDestroy(Sender);
    return;
  }
  TF_EntryGrid2::FormDestroy(Sender);
  // Takes back the flag that FormShow set to 1, so the package stops treating these screens as in
  // use.
  ExecutaSQL(kSqlNotaSuprimento, {{"ATIVA", Variant(0)}});
  // The pointer is shared, so the screen is freed just when this list owns it. Clearing the
  // pointer afterwards keeps the freed form from being reached through it.
  if (F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->Owner() == this) {
    F_Nota_Entrada_Detalhe_Novo->Free();
    F_Nota_Entrada_Detalhe_Novo = nullptr;
  }
  if (F_Dados_XML_Novo && F_Dados_XML_Novo->Owner() == this) {
    F_Dados_XML_Novo->Free();
    F_Dados_XML_Novo = nullptr;
  }
}

// ---- search ---------------------------------------------------------------------------

std::string TF_Nota_Entrada_Novo::ClausulaPesquisa(TTabSheet* aba) {
  // The clause and its value travel apart: the text is returned, while pesquisaValor_ and
  // pesquisaNumero_ keep what btnLocalizaClick binds to :WP_PESQUISA. They are cleared first so
  // that no earlier search leaks into this one. An empty result means no filter, and then there is
  // no such parameter to bind.
  pesquisaValor_.clear();
  pesquisaNumero_ = false;
  const std::string valor = Trim(Word_Search->Text());
  if (valor.empty()) return "";
  const std::string campo = ComboCampo->Text();
  const CampoPesquisa* c = nullptr;
  for (const CampoPesquisa& k : kCampos)
    if (campo == k.nome) c = &k;
  // A field text that is not in the table searches without a filter instead of failing.
  if (!c) return "";
  std::string texto = c->soDigitos ? SomenteNumeros(valor) : valor;
  if (c->numerico) {
    double numero = 0;
    // This check also protects btnLocalizaClick, which later converts the same text with
    // StrToFloat and expects it to succeed.
    if (!TryStrToFloat(texto, numero))
      RecusaCaixa("Conteúdo digitado é inválido para pesquisar o campo \"" + campo + "\".",
                  "Informação", MB_ICONINFORMATION, Word_Search);
  }
  const std::string operador = ComboOperador->Text();
  // Any page other than the notes and the XML import falls to the Multi CT-e column.
  std::string coluna = aba == tsNotasEntrada    ? c->notas
                       : aba == tsImportacaoXML ? c->xml
                                                : c->multiCte;
  // The search box folds what is typed to capitals and registers keep names
  // as written: a name is compared without case.
  if (!c->numerico && !c->soDigitos) {
    coluna = "UPPER(" + coluna + ")";
    texto = AnsiUpperCase(texto);
  }
  std::string comparacao;
  // EscapaLike runs before the operator adds its pattern, so a % or _ typed by the user is matched
  // as itself, with the backslash named in ESCAPE. pesquisaNumero_ stays false here: even a
  // numeric field is bound as text under LIKE.
  if (OperadorDePadrao(operador)) {
    pesquisaValor_ = ValorDoOperador(operador, EscapaLike(texto));
    comparacao = " LIKE :WP_PESQUISA ESCAPE '\\'";
  } else {
    // For Documento with 123 typed on the notes tab, this yields N.NOTA_ENTRADA, the operator and
    // :WP_PESQUISA, with the text 123 kept for binding as a number.
    pesquisaValor_ = texto;
    pesquisaNumero_ = c->numerico;
    comparacao = " " + OperadorSQL(operador) + " :WP_PESQUISA";
  }
  return " AND " + coluna + comparacao;
}

void TF_Nota_Entrada_Novo::AjustaColunas(TcxGridDBTableView* view) { view->ApplyBestFit(); }

// Serves the three tabs and is also called by the company combo and the tab change. Each run
// rebuilds the query of the active tab from its original text, binds all it needs and opens it.
void TF_Nota_Entrada_Novo::btnLocalizaClick(TObject* Sender) {
  TTabSheet* aba = pgPrincipal->ActivePage();
  const bool notas = aba == tsNotasEntrada;
  // The notes tab may search with no company chosen and then sends 0; the other two tabs stop
  // here.
  if (!notas && EmpresaSelecionada() == 0) RecusaSemEmpresa();
  // Built before the query is closed: if the typed value is refused, the abort leaves the previous
  // result on screen.
  const std::string clausula = ClausulaPesquisa(aba);
  // A key identifies one document, so it lifts the period and, on the notes tab, accepts every
  // situation. The dates are still bound, as the text keeps their parameters.
  const bool porChave =
      ComboCampo->Text() == "Chave de Acesso" && !Trim(Word_Search->Text()).empty();
  const TDateTime hoje = DateOf(DataHoraServidor());
  TCursorTemporario espera(notas ? Screen().Cursor : crHourGlass);
  TQuery* q = notas ? Q_Nota_Entrada : aba == tsImportacaoXML ? Q_ImportaXML : Q_MultiCTE;
  // A call with a null Sender keeps the text of redtResultado; a search started by a control
  // clears it.
  if (aba == tsImportacaoXML && Sender) redtResultado->Clear();
  q->Close();
  q->SQL.SetText(notas                    ? SQLOriginalNotaEntrada
                 : aba == tsImportacaoXML ? SQLOriginalImportaXML
                                          : SQLOriginalMultiCTE);
  // The clause must be in the text before the binding below, because WP_PESQUISA exists in the
  // query through it alone.
  if (!clausula.empty()) SubstituiNoSQL(q, "/*FILTRO*/", clausula);
  if (notas || aba == tsImportacaoXML) {
    TParam& empresa = q->ParamByName("CODIGO_EMPRESA");
    empresa.SetDataType(ftFloat);
    empresa.SetValue(EmpresaSelecionada());
  }
  if (!clausula.empty()) {
    TParam& p = q->ParamByName("WP_PESQUISA");
    // The type follows the comparison: a number for numeric fields with a plain operator, text for
    // patterns, keys, CNPJ and names.
    if (pesquisaNumero_) {
      p.SetDataType(ftFloat);
      p.SetValue(StrToFloat(pesquisaValor_));
    } else {
      p.SetDataType(ftString);
      p.SetValue(Variant(pesquisaValor_));
    }
  }
  q->ParamByName("ELIMINAR_FILTRO_DATA").SetValue(porChave ? 1 : 0);
  if (notas) {
    const std::pair<const char*, TCheckBox*> situacoes[] = {
        {"ABERTA", CkbAbertas},          {"DIVERGENTE", CkbDivergentes},
        {"ADVERTENCIA", CkbAdvertencia}, {"CANCELADA", CkbCanceladas},
        {"DENEGADA", CkbDenegadas},      {"FECHADA", CkbFechadas},
        {"AG_ANALISE", ChkAgAnalise},    {"ANALISADO", ChkAnalisado}};
    // With a key typed all eight parameters become S whatever the boxes say; otherwise each
    // follows its own box.
    for (const auto& [parametro, caixa] : situacoes)
      q->ParamByName(parametro).SetValue(Variant(porChave || caixa->Checked() ? "S" : "N"));
    q->ParamByName("CHAVE").SetValue(0.0);
    q->ParamByName("DATA_INICIAL").SetValue(DataDoEdit(DataInicialEd, hoje));
    q->ParamByName("DATA_FINAL").SetValue(DataDoEdit(DataFinalEd, hoje));
  } else {
    const bool xml = aba == tsImportacaoXML;
    q->ParamByName("DATA_INICIAL")
        .SetValue(DataDoEdit(xml ? cxDataInicial : cxDataInicialMultiCTE, hoje));
    q->ParamByName("DATA_FINAL")
        .SetValue(DataDoEdit(xml ? cxDataFinal : cxDataFinalMultiCTE, hoje));
  }
  q->Open();
  TcxGridDBTableView* view = notas                    ? view_NotasEntrada
                             : aba == tsImportacaoXML ? view_ImportacaoXml
                                                      : view_MultiCTE;
  AjustaColunas(view);
  // On the notes tab the focus stays where it was; on the other two it moves to the grid.
  if (!notas) {
    TcxGrid* grade = aba == tsImportacaoXML ? grd_ImportacaoXml : grd_MultiCTE;
    if (grade->CanFocus()) grade->SetFocus();
  }
}

// ---- search bar -------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp(TObject*) { btnLocalizaClick(Combo_Empresa); }

// What was typed for the previous field is dropped, since it rarely suits the new one. The issuer
// code gets a narrow box of 50, which leaves room for the lookup button and the name; names start
// with a "contains" search and the other fields with equality.
void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TObject*) {
  Word_Search->Clear();
  lbEmitente->Caption.clear();
  const bool codigo = ComboCampo->Text() == "Código Emitente";
  lbEmitente->SetVisible(codigo);
  btnPesquisaEmitente->SetVisible(codigo);
  Word_Search->Width = codigo ? 50 : 280;
  ComboOperador->SetText(ComboCampo->Text() == "Nome Emitente" ? "Contendo" : "=");
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_Nota_Entrada_Novo::ComboOperadorCloseUp(TObject*) {
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_Nota_Entrada_Novo::Word_SearchChange(TObject*) {
  // A key finds its note whatever its date and situation.
  const bool habilita =
      !(ComboCampo->Text() == "Chave de Acesso" && !Trim(Word_Search->Text()).empty());
  for (TControl* c : std::initializer_list<TControl*>{
           CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas,
           DataInicialEd, DataFinalEd, cxDataInicial, cxDataFinal, cxDataInicialMultiCTE,
           cxDataFinalMultiCTE, lbPeriodoEmissaoXML, lbPeriodoEmissaoMultiCTE, lbSituacao,
           lbPeriodoEntrada})
    c->SetEnabled(habilita);
}

// Shows the supplier's name next to a typed code. It is display only: the search uses the code in
// the box, and clearing the box clears the name.
void TF_Nota_Entrada_Novo::Word_SearchExit(TObject*) {
  if (ComboCampo->Text() != "Código Emitente") return;
  const std::string valor = Trim(Word_Search->Text());
  lbEmitente->Caption = valor.empty() ? std::string()
                                      : BuscaValorCampo("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL",
                                                        "CODIGO_FORNECEDOR", Variant(valor))
                                            .AsString();
}

void TF_Nota_Entrada_Novo::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_RETURN && btnLocaliza->Enabled()) {
    // Zeroing the key marks Enter as handled, so the form does not process it again after the
    // search.
    Key = 0;
    btnLocaliza->Click();
  }
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(TObject*) {
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
  if (!F_PesquisaGlobal5Report) return;
  F_PesquisaGlobal5Report->parametrosPesquisa.Sql = kSqlNomeFornecedor;
  F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
  // The dialog lets several suppliers be ticked, but the box holds one code, so the first of the
  // list is taken. Closing it without a choice leaves the typed text untouched.
  std::unique_ptr<TStrings> escolhidos = F_PesquisaGlobal5Report->Open();
  if (!escolhidos || escolhidos->Count() == 0) return;
  Word_Search->SetText(escolhidos->Get(0));
  // Setting the text from code does not leave the field, so the exit handler is called by hand to
  // show the name.
  Word_SearchExit(Word_Search);
}

// ---- tabs and rows ----------------------------------------------------------------------

void TF_Nota_Entrada_Novo::pgPrincipalChange(TObject*) {
  TTabSheet* aba = pgPrincipal->ActivePage();
  const bool notas = aba == tsNotasEntrada;
  // New, change, delete, filter and e-doc act on the notes list, so they are off on the other
  // tabs. New and delete also respect the user's NO_Insert and NO_Delete restrictions.
  B_Novo->SetEnabled(notas && !NO_Insert);
  B_Altera->SetEnabled(notas);
  B_Exclui->SetEnabled(notas && !NO_Delete);
  B_Filtro->SetEnabled(notas);
  BtneDoc->SetEnabled(notas);
  // Notes and Multi CT-e are searched again at each visit. The XML tab keeps a result that already
  // has rows, which spares its query and the reader's place in it.
  if (notas || aba == tsMultiCte || !Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty())
    btnLocalizaClick(pgPrincipal);
}

TColor TF_Nota_Entrada_Novo::CorSituacao(const std::string& situacao) const {
  const std::pair<const char*, TCheckBox*> caixas[] = {
      {"A", CkbAbertas},   {"V", CkbAdvertencia}, {"D", CkbDivergentes}, {"C", CkbCanceladas},
      {"R", CkbDenegadas}, {"F", CkbFechadas},    {"O", ChkAgAnalise},   {"L", ChkAnalisado}};
  for (const auto& [codigo, caixa] : caixas)
    if (situacao == codigo) return caixa->Font.Color;
  return clBlack;
}

void TF_Nota_Entrada_Novo::view_NotasEntradaCustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                           TcxGridDBColumn*, TcxCellStyle& Style,
                                                           bool&) {
  // The style is set afresh for every cell, then coloured by situation. The selection comes last
  // because its white on navy must win over the situation's colour.
  Style.TextColor = clBlack;
  Style.Bold = false;
  TcxGridDBColumn* situacao = Sender->GetColumnByFieldName("SITUACAO");
  if (situacao) Style.TextColor = CorSituacao(Sender->CellValue(RowIndex, situacao).AsString());
  // The focused row counts as selected even when it is not among the grid's selected rows.
  bool selecionada = Sender->FocusedRowIndex() == RowIndex;
  for (int i = 0; i < Sender->SelectedRowCount(); ++i)
    if (Sender->SelectedRows(i).Index == RowIndex) selecionada = true;
  if (selecionada) {
    Style.TextColor = clWhite;
    Style.Color = clNavy;
  }
}

TcxEditRepositoryButtonItem* TF_Nota_Entrada_Novo::view_NotasEntradaULTIMO_EVENTOGetProperties(
    int RowIndex) {
  // A column absent from the view reads as empty text, which matches neither test and so gives no
  // button.
  auto valor = [&](const char* campo) {
    TcxGridDBColumn* c = view_NotasEntrada->GetColumnByFieldName(campo);
    return c ? view_NotasEntrada->CellValue(RowIndex, c).AsString() : std::string();
  };
  if (valor("IMPORTADA_D") == "Sim" || valor("MDE") == "Sim/Confirmado")
    return cxEditRepository1ButtonItem1;
  return nullptr;
}

void TF_Nota_Entrada_Novo::view_NotasEntradaDblClick(TObject*) { B_Altera->Click(); }

// ---- the note commands --------------------------------------------------------------------

void TF_Nota_Entrada_Novo::B_NovoClick(TObject*) {
  if (EmpresaSelecionada() == 0) RecusaSemEmpresa();
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  // The detail screen is shared with B_AlteraClick, which locks the company, its button and the
  // date; a new note must unlock them again.
  d->DBEdit5->SetEnabled(true);
  d->DBEdit5->Color = clWindow;
  d->b_empresa->SetEnabled(true);
  d->DBDateEdit1->SetEnabled(true);
  d->dbDataEmissao->SetEnabled(true);
  d->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // With no current note, Abort ends the command silently before the detail screen is touched.
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) Abort();
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  d->DBEdit5->SetEnabled(false);
  d->DBEdit5->Color = clMenu;
  d->b_empresa->SetEnabled(false);
  d->DBDateEdit1->SetEnabled(false);
  d->PageControl1->SetActivePage(d->TabSheetItens);
  NotaGeradaImportacao = false;
  // The supplier or client side is chosen from the note's DEVOLUCAO, with null taken as 0, before
  // the record is opened for change.
  d->HabilitaFornecedorOuCliente(
      static_cast<int>(ValorOuZero(Q_Nota_Entrada->FieldByName("DEVOLUCAO")->Value())));
  d->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) Abort();
  F_Nota_Entrada_Detalhe_Novo->ExcluiRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::BtneDocClick(TObject*) { GerenciaNFeDaNota(this, Q_Nota_Entrada); }

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(TObject*) {
  // A closed or empty list exports nothing and shows no message.
  if (Q_Nota_Entrada->Active() && !Q_Nota_Entrada->IsEmpty()) ExportaGridExcel(grd_NotasEntrada);
}

}  // namespace vorta
