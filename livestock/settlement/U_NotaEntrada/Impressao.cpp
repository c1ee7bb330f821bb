// The chosen notes printed through the layout the configuration names (and
// their NF-e text for a company that issues them), and the one-line freight
// file the outgoing side imports.
#include <filesystem>
#include <fstream>

#include "edocs/nfe_text/U_NFe.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Library.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Environment.h"
#include "platform/os/Files.h"
#include "platform/os/KeyStore.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The farm's data wins over the entity's for address, CEP, city, UF and registration. The document
// follows the same idea: the farm's CNPJ first, then, for a type 'F' entity with POSSUI_CNPJ = 1,
// the rancher's CNPJ, and for the others the rancher's CPF_CNPJ and last the entity's. The
// supplier is an inner join, so a note without one gives no row. AUTOMATICA is 1 as soon as the
// note has one species item.
const char* const kSqlImpressaoNota = R"sql(
SELECT /*PRG# 3336*/ NE.*, TO_CHAR(NE.DATA_EMISSAO, 'DD/MM/YYYY') "Data Emissao",
       TO_CHAR(NE.DATA_ENTRADA, 'DD/MM/YYYY') "Data Entrada", TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,
       EM.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, E.ID_ENTIDADE,
       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') || ' - ' || E.NOME RAZAO_SOCIAL_FORNECEDOR, E.NOME RAZAO_FORNECEDOR,
       E.TIPO_ENTIDADE TIPO_PESSOA,
       VORTA.SO_NUMERO(CASE WHEN E.TIPO_ENTIDADE = 'F' AND PE.POSSUI_CNPJ = 1 THEN NVL(PR.CNPJ_PROPRIEDADE, PE.CNPJ)
                            ELSE NVL(PR.CNPJ_PROPRIEDADE, NVL(PE.CPF_CNPJ, E.CPF_CNPJ)) END) CGC_FORNECEDOR,
       NVL(PR.ENDERECO, E.ENDERECO) ENDERECO, NVL(PR.CEP, E.CEP) CEP, NVL(CI.DESCRICAO, E.CIDADE) CIDADE,
       NVL(CI.UF, E.UF) UF_FORNECEDOR, NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) INSCRICAO_ESTADUAL,
       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.DESCRICAO NOME_CATEGORIA, C.FRETE EH_FRETE,
       A.ID_ACERTO, A.VALOR_ADIANTAMENTO, A.VALOR_LIQUIDO, A.ENCERRADO,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_ESPECIE_NOTA IE
                          WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) THEN 1 ELSE 0 END AUTOMATICA
  FROM VORTA_MAT.NOTA_ENTRADA NE
  JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN VORTA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = NE.CODIGO_EMPENHO
  LEFT JOIN VORTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = NE.CODIGO_OBJETO_CUSTO
  LEFT JOIN VORTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_PEC.ACERTO A ON A.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// NATUREZA drops the decimal point from whole codes: 112 prints as 112, where the second mask
// alone would leave a trailing separator, and 112.5 keeps its one decimal. Printing for a company
// of country 55 stops when this query finds no row.
const char* const kSqlTributacao = R"sql(
SELECT /*PRG# 3336*/ T.*, DECODE(T.CODIGO_TIPO_IMPOSTO, 1, 'ICMS', 2, 'IPI') TIPO_IMPOSTO,
       CASE WHEN T.CODIGO_NATUREZA_OPERACAO = TRUNC(T.CODIGO_NATUREZA_OPERACAO)
            THEN TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999')
            ELSE TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999D9') END NATUREZA
  FROM VORTA_MAT.V_TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO IN (1, 2)
)sql";

// A sum without GROUP BY returns one row even for a note with no ICMS lines, so emptiness shows
// nothing here: the two sums are then null. Lines of another taxation type are left out.
const char* const kSqlIcm = R"sql(
SELECT /*PRG# 3336*/ SUM(T.BASE_CALCULO) BASE_ICMS, SUM(T.IMPOSTO_CREDITADO) VALOR_ICMS
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 1
   AND T.CODIGO_TIPO_TRIBUTACAO = 1
)sql";

// Unlike the ICMS sums, this takes the lines of every taxation type.
const char* const kSqlIpi = R"sql(
SELECT /*PRG# 3336*/ SUM(T.BASE_CALCULO) BASE_IPI, SUM(T.IMPOSTO_CREDITADO) VALOR_IPI
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 2
)sql";

// Turns the tax lines into one row with a column for each tax type; a tax the note lacks comes out
// null, not zero. The Funrural rate is already text with its percent sign, so it can be printed
// but not used in arithmetic.
const char* const kSqlImpostoRenda = R"sql(
SELECT /*PRG# 3336*/
       SUM(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 5 THEN T.IMPOSTO_CREDITADO END) VALOR_IRRF,
       SUM(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 11 THEN T.IMPOSTO_CREDITADO END) VALOR_CSLL,
       SUM(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 7 THEN T.IMPOSTO_CREDITADO END) VALOR_FUNRURAL,
       MAX(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 7 THEN TO_CHAR(T.ALIQUOTA) || '%' END) ALIQUOTA_FUNRURAL,
       SUM(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 6 THEN T.IMPOSTO_CREDITADO END) VALOR_INSS,
       'Retenção de IRRF e CSLL conf. MP Nº232, de 30/12/2004 conforme art. 6º.' OBSERVACAO
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Titles of species other than 'TIT' are left out, and the rest come in order of due date.
const char* const kSqlTituloPagar = R"sql(
SELECT /*PRG# 3336*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM VORTA_FIN.TITULO_PAGAR T
  JOIN VORTA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ET.CODIGO_ESPECIE = 'TIT'
 ORDER BY T.DATA_VENCIMENTO
)sql";

// FRETE takes the note's own type first: 'C' gives 1 and 'F' gives 2. With neither, a carrier
// named PROPRIO gives 1 and any other, or no carrier at all, gives 2. The carrier is a left join,
// so a note without one still returns its weights and volumes, with 'DVS' when it has no plate.
const char* const kSqlTranspAvulsa = R"sql(
SELECT /*PRG# 3336*/ T.RAZAO_SOCIAL, T.CGC, T.ENDERECO, T.CIDADE, T.UF, T.INSCRICAO_ESTADUAL,
       NE.ESPECIE_VOLUMES, NVL(NE.PLACA_VEICULO, 'DVS') PLACA, NE.UF_PLACA, NE.PESO_BRUTO, NE.PESO_LIQUIDO,
       (SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE,
       CASE WHEN NE.TIPO_FRETE = 'C' THEN 1 WHEN NE.TIPO_FRETE = 'F' THEN 2
            WHEN T.RAZAO_SOCIAL = 'PROPRIO' THEN 1 ELSE 2 END FRETE,
       1 QUANTIDADE_REGISTROS
  FROM VORTA_MAT.NOTA_ENTRADA NE
  LEFT JOIN VORTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The note's closed settlements.
const char* const kSqlAcertoNota = R"sql(
SELECT /*PRG# 3336*/ A.ID_ORDEM_COMPRA_GADO, E.CODIGO_ENTIDADE, E.NOME, A.DATA, A.USUARIO, A.ID_PROPRIEDADE_RURAL,
       P.INSCRICAO_PRODUTOR, A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL,
       A.VALOR_FUNRURAL, A.VALOR_ADIANTAMENTO, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO,
       A.SITUACAO_ACERTO, A.NOTA_FISCAL_PRODUTOR
  FROM VORTA_PEC.ACERTO A
  LEFT JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND A.SITUACAO_ACERTO = 'C'
)sql";

// Keyed by operation code and ICMS group, not by note, so it is not among the datasets the print
// loop opens.
const char* const kSqlGrupoICMS = R"sql(
SELECT /*PRG# 3336*/ I.OBSERVACAO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS I
  JOIN VORTA_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO
 WHERE I.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO AND I.SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS
)sql";

const char* const kSqlUFEmpresa = R"sql(
SELECT /*PRG# 3336*/ UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlPaisEmpresa = R"sql(
SELECT /*PRG# 3336*/ P.CODIGO_PAIS FROM VORTA_FIS.EMPRESA E JOIN VORTA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// No row means the code belongs to no registered rancher, which VerificaDestacaFunrural treats
// differently from a row whose flag is 0.
const char* const kSqlDestacaFunrural = R"sql(
SELECT /*PRG# 3336*/ NVL(P.DESTACA_FUNRURAL, 0) DESTACA_FUNRURAL
  FROM VORTA_PEC.PECUARISTA P JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The listed notes with their supplier and carrier; the sums are over every
// listed note.
const char* const kSqlExportacaoFrete = R"sql(
SELECT /*PRG# 3336*/ NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.ENDERECO || ' ' || F.NUMERO ENDERECO_FORNECEDOR,
       F.CIDADE CIDADE_FORNECEDOR,
       DECODE(F.UF, 'EX', NULL, F.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_FORNECEDOR,
       DECODE(F.UF, 'EX', NULL, F.CGC) CGC, DECODE(F.UF, 'EX', NULL, F.TELEFONE) TELEFONE_FORNECEDOR,
       DECODE(F.UF, 'EX', NULL, F.UF) UF_FORNECEDOR, T.PLACA_VEICULO, NOTA_ENTRADA.ESPECIE_VOLUMES,
       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, T.UF UF_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA,
       (SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) SOMA_QUANTIDADE_VOLUMES,
       (SELECT NVL(SUM(N2.PESO_LIQUIDO), 0) FROM VORTA_MAT.NOTA_ENTRADA N2
         WHERE N2.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)) SOMA_PESO_LIQUIDO,
       (SELECT NVL(SUM(N2.VALOR_TOTAL), 0) FROM VORTA_MAT.NOTA_ENTRADA N2
         WHERE N2.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)) SOMA_VALOR_TOTAL
  FROM VORTA_MAT.NOTA_ENTRADA NOTA_ENTRADA
  JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
 WHERE 1 = 1
)sql";

// The folder the share PUBLICO of the file server is reached at.
std::string PastaPublico() {
  // The environment variable wins over the stored setting, and a PUBLICO folder under the
  // temporary folder is the last resort. An empty value counts as unset, so the caller gets a
  // usable path in each case.
  std::string pasta = Environment::GetEnv("VORTA_PUBLICO");
  if (pasta.empty()) pasta = KeyStore().ReadString("Software\\Corvella\\Vorta", "Publico");
  if (pasta.empty()) pasta = (std::filesystem::path(Folders::TempFolder()) / "PUBLICO").string();
  return pasta;
}

// The file's numbers carry a point: written here, whatever the screen's
// own separator is.
std::string NumeroArquivo(double valor) {
  // 1234,5 becomes 1234.5. These numbers go into the freight line unquoted between commas, so a
  // decimal comma would split one value into two fields.
  std::string t = FloatToStr(valor);
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

using LayoutNota = void(TF_NotaEntrada**, double);

}  // namespace

// Creates the datasets and the printer that the print and the freight file use, so it has to run
// before either of them. The queries that take parameters get their keys later, for each note
// printed.
void TF_NotaEntrada::MontaImpressao() {
  Q_Impressao_Nota = QueryDaTela(this, "Q_Impressao_Nota", kSqlImpressaoNota);
  Q_Tributacao = QueryDaTela(this, "Q_Tributacao", kSqlTributacao);
  Q_Icm = QueryDaTela(this, "Q_Icm", kSqlIcm);
  Q_Ipi = QueryDaTela(this, "Q_Ipi", kSqlIpi);
  Q_ImpostoRenda = QueryDaTela(this, "Q_ImpostoRenda", kSqlImpostoRenda);
  Q_Titulo_Pagar = QueryDaTela(this, "Q_Titulo_Pagar", kSqlTituloPagar);
  Q_TranspAvulsa = QueryDaTela(this, "Q_TranspAvulsa", kSqlTranspAvulsa);
  Q_Acerto = QueryDaTela(this, "Q_Acerto", kSqlAcertoNota);
  Q_GrupoICMS = QueryDaTela(this, "Q_GrupoICMS", kSqlGrupoICMS);
  Q_UFEmpresa = QueryDaTela(this, "Q_UFEmpresa", kSqlUFEmpresa);
  Q_Exportacao_Frete_Velmora = QueryDaTela(this, "Q_Exportacao_Frete_Velmora", kSqlExportacaoFrete);
  // These columns are SQL expressions, not plain table columns, so their type is declared here and
  // does not depend on what the rows hold.
  for (const char* c : {"ENDERECO_FORNECEDOR", "INSCRICAO_ESTADUAL_FORNECEDOR", "CGC",
                        "TELEFONE_FORNECEDOR", "UF_FORNECEDOR", "TIPO_FRETE"})
    Q_Exportacao_Frete_Velmora->SetFieldType(c, ftString, 100);
  for (const char* c : {"SOMA_QUANTIDADE_VOLUMES", "SOMA_PESO_LIQUIDO", "SOMA_VALOR_TOTAL"})
    Q_Exportacao_Frete_Velmora->SetFieldType(c, ftFloat);
  // rdprint_ owns the printer and RDprint is only a plain pointer to it for the print layout to
  // use: it must not be deleted, and it is valid only while the form lives.
  rdprint_ = std::make_unique<TRDprint>();
  RDprint = rdprint_.get();
  RDprint->TamanhoQteLinhas = 66;
  RDprint->TamanhoQteColunas = 80;
  RDprint->ReduzParaCaber = true;
  RDprint->OpcoesPreview.Preview = false;
  RDprint->Margem = 5;
}

// The company parameter decides alone when it is 1. Otherwise the rancher's own flag decides, and
// the parameter is used again only when no rancher is found: with the parameter at 0, a rancher
// flagged 1 gives 1, and an unknown one gives 0. Q_Parametros and Q_Impressao_Nota must already be
// open on the note being printed.
int TF_NotaEntrada::VerificaDestacaFunrural() {
  const double destacaNota = NumeroCampo(Q_Parametros, "DESTACA_FUNRURAL_NOTA");
  if (destacaNota == 1) return 1;
  auto q = AbreQuery(
      kSqlDestacaFunrural,
      {{"CODIGO_ENTIDADE", Q_Impressao_Nota->FieldByName("CODIGO_FORNECEDOR")->AsVariant()}});
  if (q->IsEmpty()) return static_cast<int>(destacaNota);
  return static_cast<int>(NumeroCampo(q.get(), "DESTACA_FUNRURAL"));
}

// Prints the chosen notes one by one. For each it moves MainTable to the note, reopens the print
// datasets on its key, and then issues the NF-e, runs the configured layout, or both. The ICMS
// group must be configured for the chosen company and at least one row selected, otherwise nothing
// is printed.
void TF_NotaEntrada::B_PrintClick(TObject* Sender) {
  TCF_NotaEntrada::B_PrintClick(Sender);
  // Opened before the check so that it, and later VerificaDestacaFunrural, read the parameters of
  // the company now chosen.
  AbreParametros();
  if (Q_Parametros->IsEmpty() || NumeroCampo(Q_Parametros, "SEQUENCIAL_GRUPO_ICMS") == 0) {
    Application().MessageBox(
        "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa" +
            FormatFloat("0", EmpresaEscolhida()) +
            ".\rPara continuar faça a parametrização necessária.",
        "Atenção", MB_OK | MB_ICONWARNING);
    return;
  }
  // Worked out once, from the row current before the loop, and applied to all the chosen notes.
  // The empty test comes first so that no field is read without a row. The temporary query lives
  // until the whole expression ends, which keeps the pointer from get() valid for NumeroCampo.
  const bool brasileira =
      !MainTable->IsEmpty() &&
      NumeroCampo(
          AbreQuery(kSqlPaisEmpresa,
                    {{"CODIGO_EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA")->AsVariant()}})
              .get(),
          "CODIGO_PAIS") == 55;
  RDprint->Tag = 0;
  if (DBGrid1->SelectedRows().empty()) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    return;
  }
  // The row numbers are copied because the loop moves the table under the grid, and a change in
  // the grid's selection must not disturb the iteration.
  const std::vector<int> escolhidas = DBGrid1->SelectedRows();
  for (int rec : escolhidas) {
    MainTable->SetRecNo(rec);
    numero_nota = NumeroCampo(MainTable, "NOTA_ENTRADA");
    // The key is held by value, so the steps below use the same note whatever happens to
    // MainTable's current row.
    const Variant chave = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
    if (brasileira) {
      Q_Tributacao->Close();
      Q_Tributacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
      Q_Tributacao->Open();
      if (Q_Tributacao->IsEmpty()) {
        MessageDlg("Não foi incluído a Tributação de ICMS/IPI para a nota " +
                       FormatFloat("0", numero_nota) + ". Verifique!",
                   mtInformation, {mbOK});
        // This ends the whole print, not just this note: with three notes chosen and the second
        // lacking taxation, the first is already printed and the third is not tried.
        return;
      }
    }
    // Each dataset is closed before its key changes and opened again, so the layout reads this
    // note's rows and not those of the previous one. Q_Tributacao is not in the list: it was
    // opened above, and only for country 55.
    for (TQuery* q : {Q_Acerto, Q_Icm, Q_Ipi, Q_Titulo_Pagar, Q_TranspAvulsa, Q_ImpostoRenda,
                      Q_Impressao_Nota}) {
      q->Close();
      q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
      q->Open();
    }
    // Keyed by the company in the picker, not by the note.
    Q_UFEmpresa->Close();
    Q_UFEmpresa->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaEscolhida()));
    Q_UFEmpresa->Open();
    const bool pessoaJuridica = NumeroCampo(MainTable, "ACERTO_PESSOA_JURIDICA") == 1;
    // This test and the one after it are independent. With utiliza_nfe 1 and tipo_ambiente 1 a
    // note gets only the NF-e; with tipo_ambiente 2 it gets the NF-e and the layout; with
    // utiliza_nfe 0, or a settlement flagged as pessoa jurídica, only the layout. With utiliza_nfe
    // 1 and tipo_ambiente 0 an unflagged note gets neither.
    if (!pessoaJuridica && utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
      auto* nfe = make<TF_NFe>(this, "F_NFe");
      // Destroys the window at the end of this block, even if gerarNFe throws, so that printing
      // many notes does not pile up windows until the list closes.
      std::unique_ptr<TF_NFe> libera(nfe);
      nfe->Caption = " Nota Fiscal Eletrônica";
      nfe->Show();
      nfe->gerarNFe({chave.AsFloat()}, 1, "FE", -1, 1);
    }
    if (!(utiliza_nfe == 0 || tipo_ambiente == 2 || pessoaJuridica)) continue;
    try {
      // The layout is found by the exported name held in the configuration, so its signature must
      // match LayoutNota exactly; the compiler cannot check that across the lookup.
      auto* layout = ExportPorNome<LayoutNota>(
          Trim(ValorConfiguracao("imprime_nota_servico_gado").AsString()));
      // The layout expects the address of a form variable, and this has no address to take, hence
      // the local copy. That address is good only during the call.
      TF_NotaEntrada* lista = this;
      layout(&lista, chave.AsFloat());
    } catch (const ErroCarregandoDll&) {
      // Only a failure to load the layout is caught, and the loop goes on, so the message can
      // appear once for each note. Other exceptions leave the loop.
      MessageDlg("Não foi possível executar a impressão da(s) nota(s)!", mtError, {mbOK});
    }
  }
}

// ---- the freight file -------------------------------------------------------------

void TF_NotaEntrada::B_Pesquisa_PrincipalClick(TObject*) {
  // Besides testing the selection, this fills key 0 of VORTA.CLAUSULA_IN, which both the filter
  // and the totals of the freight query read. It must therefore run before EscreveFrete.
  if (!ListaSelecionadas()) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    return;
  }
  EscreveFrete();
}

// Writes a single line however many notes are chosen. For notes 120, 121 and 125 the line carries
// number 120, the lowest, because of the ORDER BY; the supplier fields say DIVERSOS or stay blank,
// and the total weight and value cover all three. The remaining fields come from the first row.
void TF_NotaEntrada::EscreveFrete() {
  namespace fs = std::filesystem;
  const fs::path pasta = fs::path(PastaPublico()) / "IMPORTS" / "FATSAIDA";
  fs::create_directories(pasta);
  const fs::path arquivo = pasta / "FRETENFE.TXT";
  const fs::path anterior = pasta / "FRETENFE.OLD";
  // Keeps one earlier file: the old copy is removed, which is harmless if there is none, and the
  // current file takes its name.
  if (fs::exists(arquivo)) {
    fs::remove(anterior);
    fs::rename(arquivo, anterior);
  }
  // Binary mode keeps the line's own CR LF as written; in text mode Windows would add a second CR.
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  if (!saida) throw Exception("I/O error 5: " + arquivo.string());
  TQuery* q = Q_Exportacao_Frete_Velmora;
  q->Close();
  // The text is set afresh from SQL_Exportacao at each export, so the filter and the order are not
  // appended twice. That text must end inside a WHERE clause, since the next line starts with AND.
  q->SQL.SetText(SQL_Exportacao);
  q->SQL.Add(
      "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0) ");
  q->SQL.Add(" ORDER BY NOTA_ENTRADA.NOTA_ENTRADA ");
  q->Open();
  if (q->IsEmpty()) throw Exception("Não há dados Suficientes para a geração do Arquivo!!!");
  const bool varias = q->RecordCount() > 1;
  auto campo = [q](const char* nome) { return q->FieldByName(nome)->AsString(); };
  auto ajusta = [](const std::string& texto, int largura) {
    return AlinhaEsquerdaCorta(Trim(texto), largura);
  };
  // The quotes and the comma come on top of the width, so a field of 40 takes 43 characters in the
  // line.
  auto aspas = [&](const std::string& valor, int largura) {
    return "\"" + ajusta(valor, largura) + "\",";
  };
  // Here the opening quote is part of the fitted text and counts in the width, so diversos(40)
  // takes 42 characters, one fewer than aspas(…, 40). The same holds for vazio.
  auto diversos = [&](int largura) { return ajusta("\"DIVERSOS", largura) + "\","; };
  auto vazio = [&](int largura) { return ajusta("\"", largura) + "\","; };
  std::string linha =
      ajusta(campo("CODIGO_EMPRESA"), 2) + "," + ajusta(campo("NOTA_ENTRADA"), 6) + ",";
  // Both branches must write the same six fields in the same order, as the fields that follow are
  // found by position.
  if (varias) {
    linha += diversos(40) + diversos(40) + diversos(20) + vazio(20) + vazio(18) + diversos(8);
  } else {
    linha += aspas(campo("RAZAO_SOCIAL_FORNECEDOR"), 40) + aspas(campo("ENDERECO_FORNECEDOR"), 40) +
             aspas(campo("CIDADE_FORNECEDOR"), 20) +
             aspas(campo("INSCRICAO_ESTADUAL_FORNECEDOR"), 20) + aspas(campo("CGC"), 18) +
             aspas(campo("PLACA_VEICULO"), 8);
  }
  // A null issue date is written as a blank field of the same width, not converted, since its
  // numeric value would come out as a real date.
  linha += aspas(campo("UF_FORNECEDOR"), 2) + aspas(campo("ESPECIE_VOLUMES"), 20) +
           aspas("LENHA", 20) + aspas(campo("TIPO_FRETE"), 1) +
           aspas(campo("UF_TRANSPORTADORA"), 2) + ajusta(campo("CIDADE_TRANSPORTADORA"), 20) +
           "\"," +
           aspas(q->FieldByName("DATA_EMISSAO")->IsNull()
                     ? std::string()
                     : DateToStr(TDateTime(q->FieldByName("DATA_EMISSAO")->AsFloat())),
                 10) +
           NumeroArquivo(NumeroCampo(q, "SOMA_QUANTIDADE_VOLUMES")) + "," +
           NumeroArquivo(NumeroCampo(q, "SOMA_PESO_LIQUIDO")) + "," +
           NumeroArquivo(NumeroCampo(q, "SOMA_VALOR_TOTAL")) + "\r\n";
  // The texts are UTF-8 in memory, and the file is written in the Windows-1252 code page.
  saida << Utf8ToCp1252(linha);
  // Closing flushes the buffer, and a failed write may only show then. Testing the stream after
  // the close keeps the success message from appearing over an incomplete file.
  saida.close();
  if (!saida) throw Exception("I/O error 5: " + arquivo.string());
  MessageDlg("Arquivo Gerado com Sucesso!!!", mtInformation, {mbOK});
}

}  // namespace vorta
