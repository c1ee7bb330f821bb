// The note's tax tabs: its ICMS/IPI rows under the nature of operation the
// combo names (Brazilian companies only) and every other tax row. The rows
// typed here are written at once; the ICMS/IPI rows are rebuilt by the
// taxation package after every item change and at every save of the note.
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/U_NotaEntradaDetalheOutraTributacao.h"
#include "livestock/settlement/U_NotaEntradaDetalheTributacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Tax types 1 and 2 are the ICMS and IPI rows, so the decode's fallback 'IPI' can only mean type 2
// here. Taxation types 1 to 5 are the ones kTributacoes has a caption for. A code added to either
// list must be added in BeforePost of Q_Tributacao as well.
const char* const kSqlTributacao = R"sql(
select /*PRG# 3337*/ decode(v.codigo_tipo_imposto, 1, 'ICMS','IPI') TIPO_IMPOSTO, v.*
  from vorta_mat.v_tributacao_entrada v
 where v.sequencial_nota_entrada = :sequencial_nota_entrada
   and v.codigo_tipo_imposto in (1,2) and v.codigo_tipo_tributacao in (1,2,3,4,5)
 order by v.sequencial_tributacao_entrada
)sql";

// Rows are read through a view but written to the table, so the statement names each stored column
// itself. Captions such as TIPO_IMPOSTO and TRIBUTACAO, and IMPOSTO_CALCULADO, are not among them
// and live in the dataset only.
const char* const kSqlInsereTributacao = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS,
   ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,
   :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,
   :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP)
)sql";

// The OLD_ parameter carries the key the row had when it was read. The key is matched but never
// rewritten.
const char* const kSqlAlteraTributacao = R"sql(
UPDATE /*PRG# 3337*/ VORTA_MAT.TRIBUTACAO_ENTRADA
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO,
       OBSERVACOES = :OBSERVACOES, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,
       ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// MontaTributacao gives this one statement to both queries, since the rows of both tabs live in
// the same table under the same key.
const char* const kSqlExcluiTributacao = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// Every taxed row but, for a Brazilian company, its ICMS and IPI rows,
// each with the sum of all the rows listed.
const char* const kSqlOutraTributacao = R"sql(
SELECT /*PRG# 3337*/ T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_TIPO_IMPOSTO,
       T.CODIGO_TIPO_TRIBUTACAO, T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_CREDITADO,
       T.ORIGEM, TI.DESCRICAO NOME_IMPOSTO, N.NOME DESCRICAO_NATUREZA_OPERACAO,
       SUM(T.IMPOSTO_CREDITADO) OVER () TOTAL_IMPOSTOS
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
  JOIN VORTA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
  LEFT JOIN VORTA_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND T.CODIGO_TIPO_TRIBUTACAO = 1
   AND (:codigo_pais <> 55 OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))
 ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// The taxation type is fixed at 1 because kSqlOutraTributacao lists just that type; a row stored
// with another would vanish at the next reopen. Amounts left blank are stored as 0, while the
// nature may stay null.
const char* const kSqlInsereOutraTributacao = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_NATUREZA_OPERACAO)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, NVL(:BASE_CALCULO, 0),
   NVL(:ALIQUOTA, 0), NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO)
)sql";

// The nature and the taxation type are left out on purpose of the SET list: changing a row here
// keeps the ones it was stored with.
const char* const kSqlAlteraOutraTributacao = R"sql(
UPDATE /*PRG# 3337*/ VORTA_MAT.TRIBUTACAO_ENTRADA
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       BASE_CALCULO = NVL(:BASE_CALCULO, 0), ALIQUOTA = NVL(:ALIQUOTA, 0),
       IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0)
 WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// Looks at all tax rows of the note, those of both tabs. Rows without a nature are skipped, as the
// other taxes may be stored with none.
const char* const kSqlNaturezasDaNota = R"sql(
SELECT /*PRG# 3337*/ DISTINCT CODIGO_NATUREZA_OPERACAO FROM VORTA_MAT.tributacao_entrada
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_NATUREZA_OPERACAO IS NOT NULL
)sql";

// The result is the country's code, not its id: the other-taxes query compares it with 55 and
// kSqlImpostoDoPais matches it against CODIGO_PAIS.
const char* const kSqlPaisEmpresa = R"sql(
SELECT /*PRG# 3337*/ pais.codigo_pais FROM vorta_fis.pais, vorta_fis.empresa
 WHERE pais.id_pais = empresa.id_pais AND empresa.codigo_empresa = :codigo_empresa
)sql";

const char* const kSqlUFEmpresa = R"sql(
SELECT /*PRG# 3337*/ UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The state of the rural property's city wins over the state on the entity's own record, which is
// the fallback when no property or no city is found. A property id of 0 lets any property of the
// entity join.
const char* const kSqlUFEntidade = R"sql(
SELECT /*PRG# 3337*/ nvl(c.uf,e.uf) UF
  FROM vorta_ven.entidade e
  LEFT JOIN vorta_pec.propriedade_rural p ON p.id_entidade = e.id_entidade
       AND (:ID_PROPRIEDADE_RURAL = 0 OR p.id_propriedade_rural = :ID_PROPRIEDADE_RURAL)
  LEFT JOIN vorta_fin.cep ce ON ce.cep = p.cep
  LEFT JOIN vorta_fin.cidade c ON c.codigo = ce.codigo_cidade
 WHERE e.id_entidade = :ID_ENTIDADE
)sql";

// A nature that exists but is not for entries (OPERACAO other than 'E') gives no row, so
// ValidaNaturezaOperacao reports it as nonexistent.
const char* const kSqlNaturezaEntrada = R"sql(
SELECT /*PRG# 3337*/ NOME, TIPO_NATUREZA FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO AND OPERACAO = 'E'
)sql";

// A null TIPO_NATUREZA switches the type filter off and lists every entry nature.
const char* const kSqlPesquisaNatureza = R"sql(
SELECT /*PRG# 3337*/ NOME "Nome", CODIGO_NATUREZA_OPERACAO "Código Natureza"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E' AND (:TIPO_NATUREZA IS NULL OR TIPO_NATUREZA = :TIPO_NATUREZA)
)sql";

// Only the presence of a row counts. The tax type must be enabled for entries and also be linked
// to the company's country.
const char* const kSqlImpostoDoPais = R"sql(
SELECT /*PRG# 3337*/ 1 FROM VORTA_FIS.TIPO_IMPOSTO T, vorta_fis.pais_tipo_imposto PT, VORTA_FIS.PAIS P
 WHERE T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO AND T.ENTRADA = 1
   AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.ID_PAIS = PT.ID_PAIS AND P.CODIGO_PAIS = :CODIGO_PAIS
)sql";

// Works on what is stored for the note, so calcula_outras_tributacoes saves the note before
// running it.
const char* const kSqlCalculaOutrosImpostos = R"sql(
begin vorta_mat.pkg_tributacao_entrada.calcula_outros_impostos(:sequencial_nota_entrada); end;
)sql";

const char* const kSqlTributacaoUruguai = R"sql(
BEGIN vorta_mat.pkg_tributacao_entrada.gera_tributacao_uruguai(:p_sequencial_nota_entrada); end;
)sql";

// Indexed by CODIGO_TIPO_TRIBUTACAO minus 1, so the order is fixed: code 2 is "Isentas", code 5
// "Substituição Tributária".
const char* const kTributacoes[] = {"Tributado", "Isentas", "Outras", "Diferença",
                                    "Substituição Tributária"};

// The note's record belongs to F_NotaEntrada and is shared with it; edits and state changes made
// there are seen here at once.
TQuery* NotaTributacao() { return F_NotaEntrada->MainTable; }

// Read from the note's query at each call instead of being kept, so it follows whichever note is
// current there.
Variant ChaveNota() {
  return NotaTributacao()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
}

// Any value of the setting other than 1 keeps GeraTributacaoINAC from being run by the tab change,
// the button and the closing of the form.
bool Inac() { return ValorOuZero(ValorConfiguracao("integracao_INAC")) == 1; }

}  // namespace

// Builds both tabs in an order that matters: queries and data sources before the grids that take
// them, and buttons before the menu items that capture their pointers. The query events read the
// controls through this when they fire, so they can be attached first, provided neither query is
// opened before this method ends.
void TF_NotaEntradaDetalhe::MontaTributacao() {
  // Takes the member pointers by reference, so the new query and data source end up in the form's
  // own fields.
  auto monta = [this](TQuery*& q, TDataSource*& fonte, const char* nome, const char* sql,
                      const char* insere, const char* altera) {
    q = QueryDaTela(this, nome, sql);
    AtualizacaoDaQuery(
        this, std::string("UPD_") + nome, q,
        {.InsertSQL = insere, .ModifySQL = altera, .DeleteSQL = kSqlExcluiTributacao});
    // Skipping two characters drops the "Q_": "Q_Tributacao" gives "DS_Tributacao". The update
    // object keeps the full name, "UPD_Q_Tributacao".
    fonte = FonteDe(this, std::string("DS_") + (nome + 2), q);
  };
  monta(Q_Tributacao, DS_Tributacao, "Q_Tributacao", kSqlTributacao, kSqlInsereTributacao,
        kSqlAlteraTributacao);
  monta(Q_Outra_Tributacao, DS_Outra_Tributacao, "Q_Outra_Tributacao", kSqlOutraTributacao,
        kSqlInsereOutraTributacao, kSqlAlteraOutraTributacao);
  // The columns typed here are for display: none of them appears in the insert or update
  // statements.
  Q_Outra_Tributacao->SetFieldType("NOME_IMPOSTO", ftString, 100);
  Q_Outra_Tributacao->SetFieldType("DESCRICAO_NATUREZA_OPERACAO", ftString, 100);
  Q_Outra_Tributacao->SetFieldType("TOTAL_IMPOSTOS", ftFloat);
  Q_Tributacao->SetFieldType("DESCRICAO_NATUREZA_OPERACAO", ftString, 100);
  Q_Tributacao->SetFieldType("TRIBUTACAO", ftString, 30);
  Q_Tributacao->SetFieldType("TIPO_IMPOSTO", ftString, 4);
  // Set again at each open. The formats change only the text shown, two decimals for amounts and
  // four for rates, so a rate of 7.5 shows four decimals while the field keeps its full value.
  Q_Tributacao->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
      ds.FieldByName(c)->DisplayFormat = "#,###,###,##0.00";
    for (const char* c : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
      ds.FieldByName(c)->DisplayFormat = "#,###,###,##0.0000";
  };
  Q_Outra_Tributacao->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("ALIQUOTA")->DisplayFormat = "##,###,##0.0000";
  };
  // The key is drawn when the row is started, not when it is posted, so a row given up afterwards
  // has already used its number.
  Q_Tributacao->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(ChaveNota());
    // The insert for these rows has no NVL, unlike the one for the other taxes, so the zeros given
    // here are what keeps untouched amounts from being stored as null.
    for (const char* c : {"ALIQUOTA", "IMPOSTO_CREDITADO", "BASE_CALCULO", "REDUCAO_BASE_ICMS",
                          "IMPOSTO_CALCULADO"})
      ds.FieldByName(c)->SetValue(Variant(0));
  };
  // The nature is taken from the combo and not from the dialog, so it is checked again at each
  // post. ValidaNaturezaOperacao has already told the user why when Abort silently stops the post.
  Q_Tributacao->BeforePost = [this](TDataSet& ds) {
    if (!ValidaNaturezaOperacao()) {
      if (Edit1->CanFocus()) Edit1->SetFocus();
      Abort();
    }
    // A changed row also takes the combo's nature. PageControl1Change therefore copies the current
    // row's nature into the combo; without that, editing a row would move it to another nature.
    // The name comes from Label19, which Edit1Exit fills.
    ds.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(Variant(TextoParaValor(Edit1->Text(), 0)));
    ds.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetValue(Variant(Label19->Caption));
    // Fills the caption columns by hand so the grid can show them before the query is reopened.
    // Code 3 gives "Outras"; a code outside 1 to 5 gives null instead of reading past the table.
    const int tipo = static_cast<int>(NumeroCampo(&ds, "CODIGO_TIPO_TRIBUTACAO"));
    ds.FieldByName("TRIBUTACAO")
        ->SetValue(tipo >= 1 && tipo <= 5 ? Variant(kTributacoes[tipo - 1]) : Variant());
    // Repeats the decode of kSqlTributacao; the two must agree or a row would change its caption
    // on reopening.
    ds.FieldByName("TIPO_IMPOSTO")
        ->SetValue(Variant(NumeroCampo(&ds, "CODIGO_TIPO_IMPOSTO") == 1 ? "ICMS" : "IPI"));
  };
  Q_Outra_Tributacao->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(ChaveNota());
    // The nature is optional for these taxes: "0" or a blank combo leaves the field null, and the
    // list's LEFT JOIN still shows the row.
    const std::string natureza = Trim(Edit1->Text());
    if (natureza != "0" && !natureza.empty())
      ds.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(Variant(TextoParaValor(natureza, 0)));
  };
  Q_Outra_Tributacao->BeforePost = [this](TDataSet& ds) {
    const double tipo = NumeroCampo(&ds, "CODIGO_TIPO_IMPOSTO");
    // For types 5 and 6 the typed amount stands. For the others it is overwritten at each post: a
    // rate of 18 on a base of 1000 gives 18 / 100 * 1000 = 180. No rounding is done here.
    if (tipo != 5 && tipo != 6)
      ds.FieldByName("IMPOSTO_CREDITADO")
          ->SetValue(
              Variant(NumeroCampo(&ds, "ALIQUOTA") / 100 * NumeroCampo(&ds, "BASE_CALCULO")));
    // Checked at post time against the company's country, so a tax type of another country is
    // refused even when the code itself exists.
    if (AbreQuery(kSqlImpostoDoPais,
                  {{"CODIGO_TIPO_IMPOSTO", ds.FieldByName("CODIGO_TIPO_IMPOSTO")->AsVariant()},
                   {"CODIGO_PAIS", Variant(CodigoPais())}})
            ->IsEmpty())
      Recusa("Tipo imposto inválido !", mtError);
  };
  // Runs at each move between rows, so the buttons follow the current one. With utiliza_nfe at 1,
  // rows whose ORIGEM is "A" can be neither changed nor removed. On an empty list the buttons stay
  // enabled, and SpeedButton20Click itself returns.
  Q_Outra_Tributacao->AfterScroll = [this](TDataSet& ds) {
    const bool livre =
        utiliza_nfe != 1 || ds.IsEmpty() || ds.FieldByName("ORIGEM")->AsString() != "A";
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton21, SpeedButton22})
      c->SetEnabled(livre);
    // The menu items are switched with the buttons so that Enter and Ctrl+Del are barred along
    // with them.
    Modifica6->Enabled = Exclui6->Enabled = livre;
  };

  Label19 = Rotulo(this, "Label19", TabSheet3, "");
  Edit1 = make<TComboBox>(this, "Edit1", TabSheet3);
  RotuloDe(this, "lblEdit1", Edit1, "Natureza Operação");
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  SpeedButton7 = Botao(this, "SpeedButton7", TabSheet3, "", "Consulta Natureza Operação");
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  LigaF3(Edit1, SpeedButton7);
  DBGrid4 = make<TDBGrid>(this, "DBGrid4", TabSheet3);
  DBGrid4->SetDataSource(DS_Tributacao);
  // Rows are edited through the dialog alone, where BeforePost applies the combo's nature.
  DBGrid4->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"TIPO_IMPOSTO", "Tipo  Imposto"},
        std::pair{"DESCRICAO_NATUREZA_OPERACAO", "Natureza"},
        std::pair{"BASE_CALCULO", "Base Cálculo"}, std::pair{"TRIBUTACAO", "Tipo"},
        std::pair{"ALIQUOTA", "Alíquota"}, std::pair{"IMPOSTO_CREDITADO", "Valor Imposto"},
        std::pair{"OBSERVACOES", "Observação"}})
    DBGrid4->AddColumn(campo)->Title.Caption = titulo;
  SpeedButton16 = Botao(this, "SpeedButton16", TabSheet3, "", "Inclui Tributação");
  SpeedButton17 = Botao(this, "SpeedButton17", TabSheet3, "", "Modifica Tributação");
  SpeedButton18 = Botao(this, "SpeedButton18", TabSheet3, "", "Exclui Tributação");
  SpeedButton19 = Botao(this, "SpeedButton19", TabSheet3, "", "Gera Tributação");
  SpeedButton16->OnClick = [this](TObject* s) { SpeedButton16Click(s); };
  SpeedButton17->OnClick = [this](TObject* s) { SpeedButton17Click(s); };
  SpeedButton18->OnClick = [this](TObject* s) { SpeedButton18Click(s); };
  SpeedButton19->OnClick = [this](TObject* s) { SpeedButton19Click(s); };
  DBGrid4->OnDblClick = [this](TObject* s) {
    if (SpeedButton17->Enabled()) SpeedButton17Click(s);
  };
  // A row of another nature brings its nature into the combo.
  DBGrid4->OnClick = [this](TObject*) {
    // Acts as if the tab had just been entered: the combo's list is reloaded, the row's nature is
    // put in it, and Edit1Exit validates it and may recalculate the other taxes. Comparing first
    // avoids all that work for a click on a row of the same nature.
    if (!Q_Tributacao->IsEmpty() &&
        Q_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() != Trim(Edit1->Text()))
      PageControl1Change(PageControl1);
  };
  PopupMenu6 = make<TPopupMenu>(this, "PopupMenu6");
  DBGrid4->PopupMenu = PopupMenu6;
  // The button pointer is captured by value, so the button must exist before its menu item is
  // made.
  auto item = [this](TPopupMenu* menu, const char* nome, const char* titulo, const char* atalho,
                     TSpeedButton* botao) {
    TMenuItem* i = ItemMenu(this, menu, nome, titulo, atalho);
    // Going through the button makes the button the Sender, which SpeedButton20Click uses to tell
    // its actions apart. The test is needed because items such as Modifica2 are not disabled with
    // their button.
    i->OnClick = [botao](TObject*) {
      if (botao->Enabled()) botao->Click();
    };
    return i;
  };
  Adiciona2 = item(PopupMenu6, "Adiciona2", "&Adiciona", "Ins", SpeedButton16);
  Modifica2 = item(PopupMenu6, "Modifica2", "&Modifica", "Enter", SpeedButton17);
  Exclui2 = item(PopupMenu6, "Exclui2", "&Exclui", "Ctrl+Del", SpeedButton18);
  Executa1 = item(PopupMenu6, "Executa1", "E&xecuta", "F9", SpeedButton19);

  DBGrid5 = make<TDBGrid>(this, "DBGrid5", TabSheet4);
  DBGrid5->SetDataSource(DS_Outra_Tributacao);
  DBGrid5->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"NOME_IMPOSTO", "Imposto"}, std::pair{"BASE_CALCULO", "Base Cálculo"},
        std::pair{"ALIQUOTA", "Alíquota"}, std::pair{"IMPOSTO_CREDITADO", "Valor"}})
    DBGrid5->AddColumn(campo)->Title.Caption = titulo;
  SpeedButton20 = Botao(this, "SpeedButton20", TabSheet4, "", "Inclui Imposto");
  SpeedButton21 = Botao(this, "SpeedButton21", TabSheet4, "", "Modifica Imposto");
  SpeedButton22 = Botao(this, "SpeedButton22", TabSheet4, "", "Exclui Imposto");
  SpeedButton27 = Botao(this, "SpeedButton27", TabSheet4, "", "Gera Impostos INAC");
  // Three buttons share one handler, which picks insert, change or delete by comparing Sender.
  for (TSpeedButton* b : {SpeedButton20, SpeedButton21, SpeedButton22})
    b->OnClick = [this](TObject* s) { SpeedButton20Click(s); };
  SpeedButton27->OnClick = [this](TObject* s) { SpeedButton27Click(s); };
  // Sender is the grid here, which matches none of the buttons tested in SpeedButton20Click and so
  // falls to its last branch, the change.
  DBGrid5->OnDblClick = [this](TObject* s) {
    if (SpeedButton21->Enabled()) SpeedButton20Click(s);
  };
  PopupMenu7 = make<TPopupMenu>(this, "PopupMenu7");
  DBGrid5->PopupMenu = PopupMenu7;
  Adiciona6 = item(PopupMenu7, "Adiciona6", "&Adiciona", "Ins", SpeedButton20);
  Modifica6 = item(PopupMenu7, "Modifica6", "&Modifica", "Enter", SpeedButton21);
  Exclui6 = item(PopupMenu7, "Exclui6", "&Exclui", "Ctrl+Del", SpeedButton22);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  Q_TributacaoUruguai = QueryDaTela(this, "Q_TributacaoUruguai", kSqlTributacaoUruguai);
  // This dialog is made once and kept with the form, unlike the one for the other taxes, which is
  // made and freed at each use.
  F_NotaEntradaDetalheTributacao =
      make<TF_NotaEntradaDetalheTributacao>(this, "F_NotaEntradaDetalheTributacao");
}

// Asked of the database at each call, so a company changed on the note takes effect at once. The
// temporary query lives until the whole expression ends, long enough for NumeroCampo to read it.
double TF_NotaEntradaDetalhe::CodigoPais() {
  return NumeroCampo(
      AbreQuery(kSqlPaisEmpresa,
                {{"codigo_empresa", NotaTributacao()->FieldByName("CODIGO_EMPRESA")->AsVariant()}})
          .get(),
      "CODIGO_PAIS");
}

void TF_NotaEntradaDetalhe::AbreTributacao() {
  Q_Tributacao->Close();
  Q_Tributacao->ParamByName("sequencial_nota_entrada").SetValue(ChaveNota());
  Q_Tributacao->Open();
}

// With country 55, ICMS and IPI rows are left to the other tab; with any other country they are
// listed here. The country is bound again at each reopen because the note's company may have
// changed.
void TF_NotaEntradaDetalhe::AbreOutraTributacao() {
  Q_Outra_Tributacao->Close();
  Q_Outra_Tributacao->ParamByName("sequencial_nota_entrada").SetValue(ChaveNota());
  Q_Outra_Tributacao->ParamByName("codigo_pais").SetValue(Variant(CodigoPais()));
  Q_Outra_Tributacao->Open();
}

std::string TF_NotaEntradaDetalhe::UFEmpresa(const Variant& empresa) {
  return AbreQuery(kSqlUFEmpresa, {{"CODIGO_EMPRESA", empresa}})->FieldByName("UF")->AsString();
}

// An entity that is not found gives an empty string, which SpeedButton7Click takes as "state
// unknown".
std::string TF_NotaEntradaDetalhe::UFEntidade(const Variant& entidade, const Variant& propriedade) {
  auto q = AbreQuery(kSqlUFEntidade, {{"ID_ENTIDADE", entidade},
                                      {"ID_PROPRIEDADE_RURAL", Variant(ValorOuZero(propriedade))}});
  return q->IsEmpty() ? std::string() : q->FieldByName("UF")->AsString();
}

// Tells the user the reason itself and returns false, leaving the caller to stop. The nature's
// type must fit the two states: "DE" when they are equal, "EI" when the entity's is "EX", "FE"
// otherwise. A company in SP buying from MG needs "FE".
bool TF_NotaEntradaDetalhe::ValidaNaturezaOperacao() {
  auto q = AbreQuery(kSqlNaturezaEntrada,
                     {{"CODIGO_NATUREZA_OPERACAO",
                       Variant(FormatFloat("0.####", TextoParaValor(Edit1->Text(), 0)))}});
  if (q->IsEmpty()) {
    MessageDlg("Natureza de Operação inexistente !", mtError, {mbOK});
    return false;
  }
  const std::string tipo = q->FieldByName("TIPO_NATUREZA")->AsString();
  const std::string entidade =
      UFEntidade(NotaTributacao()->FieldByName("ID_ENTIDADE")->AsVariant(),
                 NotaTributacao()->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  const std::string empresa =
      UFEmpresa(NotaTributacao()->FieldByName("CODIGO_EMPRESA")->AsVariant());
  const char* recusa = nullptr;
  if (entidade == empresa && tipo != "DE")
    recusa = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
  else if (entidade == "EX" && tipo != "EI")
    recusa = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
  else if (entidade != empresa && entidade != "EX" && tipo != "FE")
    recusa = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
  if (recusa) {
    MessageDlg(recusa, mtError, {mbOK});
    return false;
  }
  return true;
}

void TF_NotaEntradaDetalhe::SpeedButton7Click(TObject*) {
  const std::string entidade =
      UFEntidade(NotaTributacao()->FieldByName("ID_ENTIDADE")->AsVariant(),
                 NotaTributacao()->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  // Stays null when the entity's state is unknown, and the search then lists natures of every
  // type.
  Variant tipo;
  if (!entidade.empty())
    tipo = Variant(
        UFEmpresa(NotaTributacao()->FieldByName("CODIGO_EMPRESA")->AsVariant()) != entidade ? "FE"
                                                                                            : "DE");
  const Variant v = F_PesquisaGlobal5->Open(kSqlPesquisaNatureza, 2, "", pgWordSearch, 3, 1,
                                            {{"TIPO_NATUREZA", tipo}});
  // A null result means nothing was picked, and the combo keeps what it had.
  if (v.IsNull()) return;
  Edit1->SetText(v.AsString());
  // Setting the text from code does not count as leaving the combo, so the check, the label and
  // the recalculation are run by hand.
  Edit1Exit(Edit1);
}

// More than a focus event: the tab change, the delete and the generation call it to bring label,
// buttons and taxes up to date. It can save the note, through calcula_outras_tributacoes, and it
// can Abort, which also ends the method that called it.
void TF_NotaEntradaDetalhe::Edit1Exit(TObject*) {
  // "0" stands for no nature and skips the validation, so the clerk can leave the combo without
  // choosing one.
  if (Trim(Edit1->Text()).empty()) Edit1->SetText("0");
  if (Trim(Edit1->Text()) != "0") {
    if (!ValidaNaturezaOperacao()) {
      if (Edit1->CanFocus()) Edit1->SetFocus();
      Abort();
    }
    // The lookup needs no test for an empty result, as ValidaNaturezaOperacao has just found the
    // same nature.
    Label19->Caption =
        AbreQuery(kSqlNaturezaEntrada,
                  {{"CODIGO_NATUREZA_OPERACAO",
                    Variant(FormatFloat("0.####", TextoParaValor(Edit1->Text(), 0)))}})
            ->FieldByName("NOME")
            ->AsString();
  }
  const bool nfe = utiliza_nfe == 1;
  const bool encerrado =
      !Q_Consulta_Acerto->IsEmpty() && NumeroCampo(Q_Consulta_Acerto, "ENCERRADO") == 1;
  if (Q_Tributacao->Eof() || nfe) {
    SpeedButton17->SetEnabled(false);
    // With NF-e in use the insert button ends up disabled whatever else holds. Without it, a note
    // not in dsEdit may take rows freely, while one in dsEdit may do so only if its settlement is
    // not closed and servico_impressa is not set.
    const bool restrito = NotaTributacao()->State() == dsEdit || nfe;
    SpeedButton16->SetEnabled(!restrito || (!encerrado && !servico_impressa && !nfe));
  }
  if (!Q_Tributacao->IsEmpty() && !nfe) SpeedButton17->SetEnabled(true);
  // Both totals must be positive, so a note still without items or value is neither saved nor
  // recalculated just because the focus moved.
  if (NumeroCampo(NotaTributacao(), "TOTAL_PRODUTOS") > 0 &&
      NumeroCampo(NotaTributacao(), "VALOR_TOTAL") > 0)
    calcula_outras_tributacoes(ChaveNota());
}

// Also called directly, after a row is changed or clicked, to bring the combo back in line with
// the current row.
void TF_NotaEntradaDetalhe::PageControl1Change(TObject*) {
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == TabSheet2 || pagina == TabSheet5)
    AbreItens();
  else if (pagina == TabSheet6)
    AbreAcertos();
  Edit1->Items.Clear();
  auto naturezas = AbreQuery(kSqlNaturezasDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", ChaveNota()}});
  for (naturezas->First(); !naturezas->Eof(); naturezas->Next())
    Edit1->Items.Add(naturezas->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  if (pagina == TabSheet3) {
    // On an empty list the combo keeps its text, so a nature typed before the first row is not
    // lost.
    if (!Q_Tributacao->Eof())
      Edit1->SetText(Q_Tributacao->FieldByName("Codigo_Natureza_Operacao")->AsString());
    Edit1Exit(Edit1);
  } else if (pagina == TabSheet4 && Inac() && Q_Outra_Tributacao->IsEmpty()) {
    GeraTributacaoINAC();
  }
}

// The package writes the rows in the database, so the list has to be reopened before
// CalculaValores runs.
void TF_NotaEntradaDetalhe::GeraTributacaoINAC() {
  Q_TributacaoUruguai->ParamByName("p_sequencial_nota_entrada").SetValue(ChaveNota());
  Q_TributacaoUruguai->ExecSQL();
  AbreOutraTributacao();
  CalculaValores();
}

void TF_NotaEntradaDetalhe::SpeedButton16Click(TObject*) {
  if (!SpeedButton16->Enabled()) return;
  // The note is saved first because the new tax row carries its key.
  GravaEContinua();
  F_NotaEntradaDetalheTributacao->SetEnabled(true);
  F_NotaEntradaDetalheTributacao->NovoRegistro(Q_Tributacao);
}

void TF_NotaEntradaDetalhe::SpeedButton17Click(TObject*) {
  if (!SpeedButton17->Enabled() || Q_Tributacao->IsEmpty()) return;
  // A note already stored need not be saved for a change of one of its rows; one still being
  // inserted must be.
  if (NotaTributacao()->State() == dsInsert) GravaEContinua();
  F_NotaEntradaDetalheTributacao->AlteraRegistro(Q_Tributacao);
  // Posting may have changed the row's nature, so the combo is loaded again and the taxes are
  // recalculated.
  PageControl1Change(PageControl1);
}

void TF_NotaEntradaDetalhe::SpeedButton18Click(TObject*) {
  if (!SpeedButton18->Enabled() || Q_Tributacao->IsEmpty()) return;
  GravaEContinua();
  F_NotaEntradaDetalheTributacao->ExcluiRegistro(Q_Tributacao);
  // Removing the last row leaves the query at Eof, and this call then disables the change button.
  Edit1Exit(Edit1);
}

void TF_NotaEntradaDetalhe::SpeedButton19Click(TObject*) {
  // The generation works on stored data, so the save comes first; the list is then reopened and
  // Edit1Exit sets the buttons for the new rows.
  GravaEContinua();
  GerarTributacao(TabSheet5->TabVisible ? 1 : 0);
  AbreTributacao();
  Edit1Exit(Edit1);
}

void TF_NotaEntradaDetalhe::SpeedButton20Click(TObject* Sender) {
  GravaEContinua();
  // Armed before the early returns, so the list is reloaded on every way out. Being declared
  // before libera, it runs after the dialog has been freed.
  ScopeExit reabre([this] { AbreOutraTributacao(); });
  if (!SpeedButton20->Enabled()) return;
  auto* form =
      make<TF_NotaEntradaDetalheOutraTributacao>(this, "F_NotaEntradaDetalheOutraTributacao");
  ScopeExit libera([form] { form->Free(); });
  if (Sender == SpeedButton20 || Sender == Adiciona6)
    form->NovoRegistro(Q_Outra_Tributacao);
  else if (Q_Outra_Tributacao->IsEmpty())
    return;
  else if (Sender == SpeedButton22 || Sender == Exclui6)
    form->ExcluiRegistro(Q_Outra_Tributacao);
  else
    form->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_NotaEntradaDetalhe::SpeedButton27Click(TObject*) {
  if (!Inac()) return;
  GeraTributacaoINAC();
}

// Saves, lets the package recalculate in the database, then reloads in that order: the package
// needs the stored note, and the lists need the package's rows. A note without a positive value
// returns before being saved.
void TF_NotaEntradaDetalhe::calcula_outras_tributacoes(const Variant& nota) {
  if (NumeroCampo(NotaTributacao(), "VALOR_TOTAL") <= 0) return;
  GravaEContinua();
  ExecutaSQL(kSqlCalculaOutrosImpostos, {{"sequencial_nota_entrada", nota}});
  AbreOutraTributacao();
  AbreAcertos();
  CalculaValores();
}

// The last chance to generate the INAC rows when the tab was never entered. It runs before the
// inherited close, and a list that was never opened is left alone instead of being taken for an
// empty one.
void TF_NotaEntradaDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (Inac() && Q_Outra_Tributacao->Active() && Q_Outra_Tributacao->IsEmpty()) GeraTributacaoINAC();
  TCF_NotaEntradaDetalhe::FormClose(Sender, Action);
}

}  // namespace vorta
