// The group "&Vencimentos": the note's payables, added, changed and removed
// through the payables screens opened for that one action. The titles and
// their links to the note are written at once, apart from the note's save.
#include <string>

#include "finance/payables/AberturaTituloPagar.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/U_NotaEntradaDetalheTituloAdiantamento.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The titles of the note no link claims, with their whole value, then the
// titles linked to it with the part that is this note's; only those of
// companies the user may see.
const char* const kSqlTitulosNota = R"sql(
SELECT /*PRG# 3337*/ T.*, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO, SUBSTR(DT.DESCRICAO, 1, 40) DESCRICAO_TITULO,
       I.MASCARA, I.DESCRICAO DESCRICAO_INDICE, N.NOTA_ENTRADA, N.DATA_EMISSAO DATA_EMISSAO_NOTA,
       NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       NVL(C.CODIGO_CLIENTE, F.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN LENGTH(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC))) <= 11
            THEN SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 1, 3) || '.' || SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 4, 3)
                 || '.' || SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 7, 3) || '-'
                 || SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 10, 2)
            ELSE VORTA.FORMATA_CNPJ(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC))) END CGC_FORNECEDOR,
       F.CIDADE, F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,
       F.CONTA_CORRENTE CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,
       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,
       TO_CHAR(T.DATA_VENCIMENTO, 'DD') || ' de ' ||
       DECODE(TO_CHAR(T.DATA_VENCIMENTO, 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL',
              '05', 'MAIO', '06', 'JUNHO', '07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO',
              '11', 'NOVEMBRO', '12', 'DEZEMBRO')
       || ' de ' || TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') "Vencimento NP",
       TO_CHAR(T.DATA_EMISSAO, 'DD') || ' de ' ||
       DECODE(TO_CHAR(T.DATA_EMISSAO, 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL',
              '05', 'MAIO', '06', 'JUNHO', '07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO',
              '11', 'NOVEMBRO', '12', 'DEZEMBRO')
       || ' de ' || TO_CHAR(T.DATA_EMISSAO, 'YYYY') "Emissão NP",
       TO_CHAR(T.DATA_VENCIMENTO, 'DD') "Dia",
       DECODE(TO_CHAR(T.DATA_VENCIMENTO, 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL',
              '05', 'MAIO', '06', 'JUNHO', '07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO',
              '11', 'NOVEMBRO', '12', 'DEZEMBRO')
       || ' de ' || TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') "Mes Ano Vencimento", T.VALOR VALOR_TITULO
  FROM VORTA_FIN.TITULO_PAGAR T
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORTA_FIN.DESCRICAO_TITULO DT ON DT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN VORTA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (T.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
   AND VORTA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1 AND VORTA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA_LOCAL) = 1
UNION ALL
SELECT T.*, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO, SUBSTR(DT.DESCRICAO, 1, 40) DESCRICAO_TITULO,
       I.MASCARA, I.DESCRICAO DESCRICAO_INDICE, N.NOTA_ENTRADA, N.DATA_EMISSAO DATA_EMISSAO_NOTA,
       NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,
       NVL(C.CODIGO_CLIENTE, F.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN LENGTH(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC))) <= 11
            THEN SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 1, 3) || '.' || SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 4, 3)
                 || '.' || SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 7, 3) || '-'
                 || SUBSTR(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC)), 10, 2)
            ELSE VORTA.FORMATA_CNPJ(VORTA.SO_NUMERO(NVL(C.CGC, F.CGC))) END CGC_FORNECEDOR,
       F.CIDADE, F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,
       F.CONTA_CORRENTE CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,
       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,
       TO_CHAR(T.DATA_VENCIMENTO, 'DD') || ' de ' ||
       DECODE(TO_CHAR(T.DATA_VENCIMENTO, 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL',
              '05', 'MAIO', '06', 'JUNHO', '07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO',
              '11', 'NOVEMBRO', '12', 'DEZEMBRO')
       || ' de ' || TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') "Vencimento NP",
       TO_CHAR(T.DATA_EMISSAO, 'DD') || ' de ' ||
       DECODE(TO_CHAR(T.DATA_EMISSAO, 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL',
              '05', 'MAIO', '06', 'JUNHO', '07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO',
              '11', 'NOVEMBRO', '12', 'DEZEMBRO')
       || ' de ' || TO_CHAR(T.DATA_EMISSAO, 'YYYY') "Emissão NP",
       TO_CHAR(T.DATA_VENCIMENTO, 'DD') "Dia",
       DECODE(TO_CHAR(T.DATA_VENCIMENTO, 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL',
              '05', 'MAIO', '06', 'JUNHO', '07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO',
              '11', 'NOVEMBRO', '12', 'DEZEMBRO')
       || ' de ' || TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') "Mes Ano Vencimento", V.VALOR_PAGO VALOR_TITULO
  FROM VORTA_MAT.VENCIMENTOS_NOTA V
  JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORTA_FIN.DESCRICAO_TITULO DT ON DT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN VORTA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND VORTA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1 AND VORTA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA_LOCAL) = 1
)sql";

// The only statement handed to the update object: titles are inserted and changed through
// TAberturaTituloPagar, not by posting this query.
const char* const kSqlExcluiTitulo = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR
)sql";

// Counts all payments linked to the note, titles of its tax rows included, and so can be higher
// than kSqlVinculadoNaNota. It decides only whether advances are offered.
const char* const kSqlPagoNaNota = R"sql(
SELECT /*PRG# 3337*/ NVL(SUM(VALOR_PAGO), 0) TOTAL FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Titles raised for the note's tax rows do not pay the note.
const char* const kSqlVinculadoNaNota = R"sql(
SELECT /*PRG# 3337*/ NVL(SUM(V.VALOR_PAGO), 0) TOTAL
  FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
)sql";

// A setting kept per company, handed on to the numbering procedure by NumeroTitulo.
const char* const kSqlComplementoTitulo = R"sql(
SELECT /*PRG# 3337*/ COMPLEMENTO_TITULO FROM VORTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Clears the title's own reference to the note and keeps the title. It is one half of the tie; the
// row in VENCIMENTOS_NOTA is the other.
const char* const kSqlDesvinculaTitulo = R"sql(
UPDATE /*PRG# 3337*/ VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Matches note, supplier and title together, so links of the same title to other notes remain.
const char* const kSqlExcluiVencimento = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The same shared record the tax tabs use, so values edited but not yet saved are visible here.
TQuery* NotaVencimentos() { return F_NotaEntrada->MainTable; }

// Reads the note's current value at the moment of the call; after GravaEContinua this is the saved
// one.
Variant Campo(const char* nome) { return NotaVencimentos()->FieldByName(nome)->AsVariant(); }

// The statement passed in must take SEQUENCIAL_NOTA_ENTRADA and return a column TOTAL. Both sums
// used here have no GROUP BY and wrap the sum in NVL, so a note without payments still gives one
// row, with 0.
double Total(const char* sql) {
  return NumeroCampo(
      AbreQuery(sql, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")}}).get(),
      "TOTAL");
}

// The title number the payables give the note's next title.
Variant NumeroTitulo() {
  // Lives on the stack with no owner, so it is destroyed on return, after the output value has
  // been copied into the result.
  TStoredProc sp(nullptr);
  sp.DatabaseName = "Data_Base";
  sp.StoredProcName = "VORTA_FIN.COMPLEMENTO_TITULO";
  sp.Params.CreateParam(ftFloat, "P_SEQUENCIAL_NOTA_ENTRADA", ptInput)
      .SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA"));
  // The company's setting is looked up inside the statement; the temporary query lasts until
  // SetValue has taken the value.
  sp.Params.CreateParam(ftFloat, "P_COMPLEMENTO_TITULO", ptInput)
      .SetValue(AbreQuery(kSqlComplementoTitulo, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")}})
                    ->FieldByName("COMPLEMENTO_TITULO")
                    ->AsVariant());
  sp.Params.CreateParam(ftFloat, "P_NUMERO_COMPLEMENTO", ptInput)
      .SetValue(Campo("NUMERO_COMPLEMENTO"));
  // The output parameter must be declared before the procedure runs, as it is read back by this
  // name.
  sp.Params.CreateParam(ftString, "P_COMPLEMENTO_TITULO_NUMERO", ptOutput);
  sp.ExecProc();
  return sp.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").Value();
}

}  // namespace

// Builds the query, its events and the group's controls. AfterOpen uses the print buttons made
// further down, so the query must not be opened until this method has finished.
void TF_NotaEntradaDetalhe::MontaTitulos() {
  Q_Titulo_Pagar = QueryDaTela(this, "Q_Titulo_Pagar", kSqlTitulosNota);
  AtualizacaoDaQuery(this, "UPD_Titulo_Pagar", Q_Titulo_Pagar, {.DeleteSQL = kSqlExcluiTitulo});
  // Texts put together or chosen by the SELECT. A due date of 5 March 2024, for instance, arrives
  // as "05 de MARÇO de 2024" in "Vencimento NP".
  for (const char* c : {"Vencimento NP", "Emissão NP", "Mes Ano Vencimento", "CGC_FORNECEDOR",
                        "RAZAO_SOCIAL_FORNECEDOR", "DESCRICAO_TITULO", "RAZAO_SOCIAL_EMPRESA",
                        "RAZAO_SOCIAL_LOCAL", "NOME_BANCO", "DESCRICAO_ESPECIE_TITULO"})
    Q_Titulo_Pagar->SetFieldType(c, ftString, 120);
  Q_Titulo_Pagar->SetFieldType("Dia", ftString, 2);
  // Holds the title's whole value when no link claims it, and the linked part otherwise, so the
  // grid shows this column and not VALOR.
  Q_Titulo_Pagar->SetFieldType("VALOR_TITULO", ftFloat);
  DS_TituloPagar = FonteDe(this, "DS_TituloPagar", Q_Titulo_Pagar);
  // Runs at every reload, so formats, print buttons and the date field follow the list after each
  // title added or removed.
  Q_Titulo_Pagar->AfterOpen = [this](TDataSet& ds) {
    for (const char* c :
         {"VALOR", "VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
          "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_TITULO"})
      if (TField* f = ds.FindField(c)) f->DisplayFormat = "##,###,##0.00";
    // Both promissory note printouts need a title, so an empty list disables them.
    SpeedButton24->SetEnabled(!ds.IsEmpty());
    SpeedButton25->SetEnabled(!ds.IsEmpty());
    verifica_qryTituloPagar();
  };
  Q_Titulo_Pagar->AfterClose = [this](TDataSet&) { verifica_qryTituloPagar(); };
  GroupBoxVencimentos = Grupo(this, "GroupBoxVencimentos", TabSheet1, "&Vencimentos");
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", GroupBoxVencimentos);
  DBGrid2->SetDataSource(DS_TituloPagar);
  // Changes go through the payables screens, which also check the user's rights.
  DBGrid2->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"DATA_VENCIMENTO", "Vencimento"}, std::pair{"SEQUENCIAL_TITULO_PAGAR", "Número"},
        std::pair{"VALOR_TITULO", "Valor"}})
    DBGrid2->AddColumn(campo)->Title.Caption = titulo;
  DBGrid2->OnTitleClick = [this](TColumn* coluna) { CliqueTitulo(coluna); };
  SpeedButton10 = Botao(this, "SpeedButton10", GroupBoxVencimentos, "", "Inclui Vencimento");
  SpeedButton11 = Botao(this, "SpeedButton11", GroupBoxVencimentos, "", "Modifica Vencimento");
  SpeedButton12 = Botao(this, "SpeedButton12", GroupBoxVencimentos, "", "Exclui Vencimento");
  SpeedButton24 =
      Botao(this, "SpeedButton24", GroupBoxVencimentos, "", "Impressão Nota Promissória");
  SpeedButton25 =
      Botao(this, "SpeedButton25", GroupBoxVencimentos, "", "Impressão Nota Promissória Rural");
  SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
  SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  SpeedButton24->OnClick = [this](TObject* s) { SpeedButton24Click(s); };
  SpeedButton25->OnClick = [this](TObject* s) { SpeedButton25Click(s); };
  // Calls the handler directly; the handler itself returns when the list is empty.
  DBGrid2->OnDblClick = [this](TObject* s) { SpeedButton11Click(s); };
}

// The payables screens write through their own queries, so the list shows their work only after
// being closed and opened again. The Active test comes first because the first call finds the
// query still closed.
void TF_NotaEntradaDetalhe::ReabreTitulos() {
  // The title the clerk stood on stays the current one, as on the
  // settlements' grid.
  const Variant atual = Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty()
                            ? Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant()
                            : Variant();
  Q_Titulo_Pagar->Close();
  Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA"));
  // Limits just the first half of the union, the titles no link claims; linked titles are listed
  // whatever their company, as far as the user may see it. The value 0 lifts the limit.
  Q_Titulo_Pagar->ParamByName("EMPRESA").SetValue(Campo("CODIGO_EMPRESA"));
  Q_Titulo_Pagar->Open();
  // If the title is gone, having just been deleted for example, Locate finds nothing and the
  // cursor stays where the open left it.
  if (!atual.IsNull()) Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", atual);
}

// Once the note has a title this date is locked, and removing the last title unlocks it again at
// the next reload.
void TF_NotaEntradaDetalhe::verifica_qryTituloPagar() {
  // With the query closed it cannot be known whether titles exist, so the date keeps the state it
  // had.
  if (!TabSheet1->Visible() || !Q_Titulo_Pagar->Active()) return;
  RuzaviDBDateTimeEdit3->SetEnabled(Q_Titulo_Pagar->IsEmpty());
}

// Works in two stages: first the supplier's open advances are offered for linking, then a new
// title is proposed for what is left. The note is saved first because both sums and the title
// number are worked out in the database from its key.
void TF_NotaEntradaDetalhe::SpeedButton10Click(TObject*) {
  GravaEContinua();
  // The note's value against sums of its payments, in cents: payments that
  // add up to it leave nothing to propose.
  const double total = NumeroCampo(NotaVencimentos(), "VALOR_TOTAL");
  if (Centavos(total) == 0) Recusa("É necessário informar o Valor da Nota!", mtWarning);
  // The entry date becomes the new title's issue date below, so it has to be filled in.
  if (NotaVencimentos()->FieldByName("DATA_ENTRADA")->IsNull())
    Recusa("A Data Entrada a Nota não pode ser Nulo!", mtWarning);
  // Advances are offered while the payments linked so far, tax titles included, stay below the
  // note's value.
  if (Centavos(total) > Centavos(Total(kSqlPagoNaNota))) {
    auto* picker = make<TF_NotaEntradaDetalheTituloAdiantamento>(
        this, "F_NotaEntradaDetalheTituloAdiantamento");
    // Frees the picker however this block is left, including by an exception from the dialog.
    ScopeExit libera([picker] { picker->Free(); });
    picker->AbreTitulos(Campo("CGC_FORNECEDOR"), Campo("CODIGO_EMPRESA"));
    // With no advance for this supplier and company, the step is passed over without showing an
    // empty dialog.
    if (!picker->Q_Titulo_Adiantamento->IsEmpty()) picker->ShowModal();
  }
  // Summed only now, because titles linked in the picker reduce what remains. Titles raised for
  // tax rows are left out: with 400.00 linked and a tax title of 50.00, this gives 400.00 where
  // the earlier sum gave 450.00.
  const double vinculado = Total(kSqlVinculadoNaNota);
  if (Centavos(total) <= Centavos(vinculado)) return;
  {
    // The inner block destroys the payables screens before the list is reopened.
    TAberturaTituloPagar abertura(this);
    // These values only fill in the new title's screen. ORIGEM "M" matters later:
    // SpeedButton12Click deletes a title of that origin outright, while "A" and "T" are just
    // untied.
    abertura.InsereTitulo({{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")},
                           {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")},
                           {"CODIGO_EMPRESA_LOCAL", Campo("CODIGO_EMPRESA")},
                           {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR")},
                           {"Razao_Social_Fornecedor",
                            BuscaValorCampo("VORTA_MAT.Fornecedor", "Razao_Social",
                                            "Codigo_Fornecedor", Campo("CODIGO_FORNECEDOR"))},
                           {"DATA_EMISSAO", Campo("DATA_ENTRADA")},
                           {"CODIGO_INDICE", Variant(1)},
                           {"ORIGEM", Variant("M")},
                           {"NUMERO_TITULO_BANCO", Variant(".")},
                           {"NUMERO_TITULO", NumeroTitulo()},
                           {"VALOR", Variant((Centavos(total) - Centavos(vinculado)) / 100.0)}});
    TOpcoesTituloPagar opcoes;
    opcoes.SemNovo = false;
    abertura.MostraNovo(opcoes);
  }
  ReabreTitulos();
}

void TF_NotaEntradaDetalhe::SpeedButton11Click(TObject*) {
  if (Q_Titulo_Pagar->IsEmpty()) return;
  // Reloads the list on each way out from here, refusal and exception included. Declared before
  // abertura, it runs after the payables screens are gone.
  ScopeExit reabre([this] { ReabreTitulos(); });
  const std::string situacao = Trim(NotaVencimentos()->FieldByName("SITUACAO")->AsString());
  TOpcoesTituloPagar opcoes;
  // Only the first letter of the trimmed status is looked at: "C", "F" or "R" opens the title as
  // belonging to a closed note, while a blank or other status does not. The title can still be
  // opened; the payables screen is just told.
  opcoes.NotaFechada =
      !situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'F' || situacao[0] == 'R');
  TAberturaTituloPagar abertura(this);
  // A false result is taken as lack of rights and reported; nothing has to be undone here.
  if (!abertura.AlteraTitulo(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant(),
                             opcoes))
    MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation, {mbOK});
}

// Takes one of two ways by the title's origin: titles made for the note are deleted through the
// payables, while advance and contract titles are merely untied from it.
void TF_NotaEntradaDetalhe::SpeedButton12Click(TObject*) {
  if (Q_Titulo_Pagar->IsEmpty()) return;
  ScopeExit reabre([this] { ReabreTitulos(); });
  // Key and origin are copied out of the current row first, so the steps below do not depend on
  // where the query stands.
  const Variant titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant();
  const std::string origem = Q_Titulo_Pagar->FieldByName("ORIGEM")->AsString();
  if (origem != "A" && origem != "T") {
    // The payables decide whether the user may delete, and get the open query so that the title is
    // removed as its current row.
    TAberturaTituloPagar abertura(this);
    if (!abertura.ExcluiTitulo(titulo, *Q_Titulo_Pagar))
      MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation,
                 {mbOK});
    // Leaves before the untying, which is meant for origins "A" and "T" alone.
    return;
  }
  // The advance or contract title stays; only its tie to this note goes,
  // both halves together.
  NaTransacao(*NotaVencimentos()->Database(), [&] {
    // Were only the link row removed, the title would still name the note, and the first half of
    // kSqlTitulosNota would list it again with its whole value. The transaction makes both changes
    // hold or neither. The list is reloaded after it has ended.
    ExecutaSQL(kSqlDesvinculaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
    ExecutaSQL(kSqlExcluiVencimento, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")},
                                      {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR")},
                                      {"SEQUENCIAL_TITULO_PAGAR", titulo}});
  });
}

}  // namespace vorta
