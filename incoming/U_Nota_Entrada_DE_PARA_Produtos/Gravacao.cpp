// "Gravar": the checks, then the note, its items, orders, titles, related
// documents and what the save learns, written in one transaction; success
// is told only once it is committed.
#include <algorithm>
#include <cstdint>
#include <map>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/DocumentosRelacionadosXML.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/TitulosImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// Saves the mapped document as an incoming note. B_GravaClick runs the checks, which also settle
// the supplier or client code, and then GravaNota inside one transaction; the file move and the
// cost update wait for the commit. GravaNota takes the note's number first, since every later row
// carries it, then writes the header, stores the learned mappings, groups the lines by material,
// and writes items, orders, titles and documents. A refusal on the way raises an abort, which
// leaves the transaction. Item writing also raises flags that the steps after the commit read.
constexpr const char* kSqlParametrosMateriais = R"sql(
SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, SEQUENCIAL_ESPECIE_DEFAULT
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The document's whole text is kept with the note, in the note's own
// transaction.
constexpr const char* kSqlInsereNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,
   ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS,
   SENHA, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI,
   ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, VALOR_IPI, FRETE, SITUACAO, VALOR_TRANSFERIDO,
   SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUMES,
   DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA,
   ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD, IMPORTADA,
   CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ARQUIVO_XML)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA,
   :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,
   :TOTAL_PRODUTOS, :SENHA, 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO,
   :ESPECIE_VOLUMES, :DATA_LIVRO, :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0,
   :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0, :ID_MODELO_DOCUMENTO_EFD, 1,
   :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ARQUIVO_XML)
)sql";

// Looks up the code a supplier uses for a material. The result decides between the insert, the
// update and doing nothing in AprendeMapeamento.
constexpr const char* kSqlBuscaMaterialFornecedor = R"sql(
SELECT CODIGO_MATERIAL_FORNECEDOR FROM VORTA_MAT.MATERIAL_FORNECEDOR
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// Changes the supplier's code on every row of the material and supplier pair.
constexpr const char* kSqlAtualizaMaterialFornecedor = R"sql(
UPDATE VORTA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// Description and unit are taken from the material's own record, so the caller sends only codes.
// Being an insert from a select, it adds no row and raises no error when the material does not
// exist.
constexpr const char* kSqlInsereMaterialFornecedor = R"sql(
INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO,
   CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)
SELECT :SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA UNIDADE,
       :CODIGO_MATERIAL_FORNECEDOR
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// A code without a row here is not an error: GravaItem then treats the IPI as credited.
constexpr const char* kSqlTipoIpi = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO
)sql";

// The first column decides the ICMS credit and the second, separately, the credit of the tax
// substitution.
constexpr const char* kSqlTipoIcms = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

// The zero-rate flag takes the credit away even when the taxation type alone would give it.
constexpr const char* kSqlTipoPisCofins = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
)sql";

// Columns and values pair by position, so both lists must change together. REDUCAO_ICMS, the ICMS
// situation, the PIS/Cofins situation, both rates and the PIS/Cofins credit are each bound by one
// name and fill two columns. The literals near the end write 0 for the note discount, the
// accessory expenses and the freight, on either side of the bound item discount, then 1 for the
// automatic tax and the five LIBERADO columns, and 0 for the last column.
constexpr const char* kSqlInsereItem = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA,
   CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_MERCADORIA, VALOR_TOTAL,
   QUANTIDADE, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_IPI,
   CREDITA_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, IPI, VALOR_IPI_NFE, ICMS, ALIQUOTA_ICMS_NFE,
   VALOR_ICMS_NFE, CREDITA_ICMS, CREDITA_ICMS_ST, BASE_CALCULO_ICMS, REDUCAO_ICMS,
   ALIQUOTA_REDUCAO_ICMS_ST, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,
   SITUACAO_TRIBUTARIA_ICMS, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST,
   SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PIS,
   ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_PIS_NFE,
   VALOR_COFINS_NFE, CREDITA_PIS, CREDITA_COFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS,
   DESCONTO_NOTA, VALOR_DESCONTO_ITEM, DESPESAS_ACESSORIAS, VALOR_FRETE, IMPOSTO_AUTOMATICO,
   LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE,
   LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, DESTACA_IPI_BASE_CALCULO_ICMS)
VALUES
  (:SEQUENCIAL_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :APLICACAO_DIRETA,
   :CODIGO_UNIDADE_MEDIDA, :UNIDADE_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :VALOR_MERCADORIA,
   :VALOR_TOTAL, :QUANTIDADE, :QUANTIDADE_CONVERSAO, :QUANTIDADE_UND, :VALOR_UNITARIO,
   :VALOR_UNITARIO_ITEM, :VALOR_IPI, :CREDITA_IPI, :ALIQUOTA_IPI_NFE, :BASE_CALCULO_IPI, :IPI,
   :VALOR_IPI_NFE, :ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :CREDITA_ICMS, :CREDITA_ICMS_ST,
   :BASE_CALCULO_ICMS, :REDUCAO_ICMS, :REDUCAO_ICMS, :CODIGO_NATUREZA_OPERACAO,
   :CODIGO_SITUACAO_TRIBUTARIA, :CODIGO_SITUACAO_TRIBUTARIA, :BASE_CALCULO_ICMS_ST,
   :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS_COFINS,
   :SITUACAO_TRIBUTARIA_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS,
   :ALIQUOTA_COFINS, :VALOR_PIS_NFE, :VALOR_COFINS_NFE, :CREDITA_PIS_COFINS, :CREDITA_PIS_COFINS,
   :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, 0, :VALOR_DESCONTO_ITEM, 0, 0, 1, 1, 1, 1, 1, 1, 0)
)sql";

// The stored text is upper-cased here and the bound text in gravaParametrosCte, so the match
// ignores case. COUNT returns a row even when nothing matches, which lets the caller read the
// field without an emptiness test.
constexpr const char* kSqlBuscaParametroCte = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND UPPER(MATERIAL_DESCRICAO_DE) = :DESCRICAO
)sql";

// The key comes from the sequence inside the statement, unlike the note and its items, whose
// numbers are fetched beforehand because later statements or parameters need them.
constexpr const char* kSqlInsereParametroCte = R"sql(
INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE
  (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL,
   UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS,
   ALIQUOTA_COFINS)
VALUES
  (VORTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE.NEXTVAL, :CATEGORIA, :DESCRICAO, :CODIGO_MATERIAL,
   :UNIDADE_MEDIDA, :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS,
   :ALIQUOTA_PIS, :ALIQUOTA_COFINS)
)sql";

// Splits each listed key at the slash: for "2020/57" INSTR gives 5, so the number is read from
// position 6 as 57 and the year from the first 4 characters as 2020. A key without a slash yields
// a null year and matches nothing. The year is selected first, and GravaNota relies on that order.
constexpr const char* kSqlOrdensListadas = R"sql(
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ORDEM_COMPRA O
 WHERE C.CHAVE = 0
   AND O.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND O.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
)sql";

// Works on a whole note, not on one item, so it is called once after the last item has been
// inserted.
constexpr const char* kSqlGeraTributacaoItem = R"sql(
BEGIN VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:SEQUENCIAL_NOTA_ENTRADA); END;
)sql";

// The figures added up when several lines share one material. A field outside this list, such as
// CfopPara or a tax rate, keeps the value of the group's first line.
const char* const kSomas[] = {
    "ProdutoValor",    "ProdutoQtde",    "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI",
    "ValorIPI",        "BaseCalculoPIS", "BaseCalculoCofins", "ValorPIS",    "ValorCofins",
    "BaseCalculoIcms", "ValorIcms",      "DescontoItem"};

using Linha = std::map<std::string, Variant>;

// A missing field counts as 0, and a present one goes through ValorOuZero, so sums need no null
// tests of their own.
double D(const Linha& l, const std::string& c) {
  auto i = l.find(c);
  return i == l.end() ? 0 : ValorOuZero(i->second);
}
// A missing field and a null both give an empty text, which lets codes be compared and sorted
// directly.
std::string S(const Linha& l, const std::string& c) {
  auto i = l.find(c);
  return i == l.end() || i->second.IsNull() ? std::string() : i->second.AsString();
}

void Informa(const std::string& texto, const std::string& titulo) {
  Application().MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
}

// Tells the reason, moves the focus to the field at fault when it can take it, and ends in Abort.
// Callers need no return after it. Called within GravaNota, the exception also carries the refusal
// out of the transaction.
[[noreturn]] void RecusaCaixaGravacao(const std::string& texto, const std::string& titulo,
                                      TWinControl* foco = nullptr) {
  Informa(texto, titulo);
  if (foco && foco->CanFocus()) foco->SetFocus();
  Abort();
}

}  // namespace

// One item to be written: the fields of its group's first line, with the summed and derived
// figures replaced. The accessors name the namespace because the members would otherwise hide the
// free functions and call themselves.
struct TF_Nota_Entrada_DE_PARA_Produtos::ItemAgrupado {
  Linha Campos;
  double D(const std::string& c) const { return vorta::D(Campos, c); }
  std::string S(const std::string& c) const { return vorta::S(Campos, c); }
};

// Runs before the transaction, so a refusal here has written nothing. It does more than check: it
// sets codFornec and codigo_fornecedor, or codCliente_ on a return, and the save reads these codes
// afterwards. It must therefore run before each GravaNota.
void TF_Nota_Entrada_DE_PARA_Produtos::ConfereAntesDaTransacao() {
  const char* kTitulo = ".:: Informação ::.";
  const TDateTime hoje = DateOf(Date());
  TDateTime entrada{}, emissao{};
  if (Trim(edt_Data->Text()).empty() || !TryStrToDate(edt_Data->Text(), entrada))
    RecusaCaixaGravacao("Operação não realizada! Data Entrada deve ser informada", kTitulo,
                        edt_Data);
  // Both sides are cut to the day, so today's date passes whatever the hour and tomorrow's is
  // refused.
  if (DateOf(entrada) > hoje)
    RecusaCaixaGravacao("Operação não realizada! Data Entrada não pode ser superior a data atual.",
                        kTitulo, edt_Data);
  // An empty or unreadable issue date fails the conversion and shares its message with a date in
  // the future.
  if (!TryStrToDate(edt_DataEmi->Text(), emissao) || DateOf(emissao) > hoje)
    RecusaCaixaGravacao(
        "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
        kTitulo, edt_DataEmi);
  // The category is the one the screen shows: one chosen before and then
  // cleared from the edit is none.
  if (CategoriaDigitada() == 0 || SeqCategoriaEntrada.IsNull() ||
      ValorOuZero(SeqCategoriaEntrada) == 0)
    RecusaCaixaGravacao("Operação não realizada! Categoria de Entrada deve ser informada.", kTitulo,
                        edt_CategoriaEntrada);

  TMemTable* r = RxMemoryData;
  // A cell still being edited is posted first, so that the checks and the sums see what the clerk
  // last typed.
  if (r->Editing()) r->Post();
  // The table is walked once per field, so a missing product code on the last line is told before
  // a missing CFOP on the first. A refusal leaves the cursor on the line at fault.
  for (auto [campo, mensagem, titulo] :
       {std::tuple{"ProdutoPara", "Existe campo Para do produto que deve ser informado.",
                   "informação"},
        {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", "Informação"},
        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", "Informação"},
        {"IpiPara", "Existe campo Para do IPI que deve ser informado.", "Informação"},
        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"}})
    for (r->First(); !r->Eof(); r->Next())
      if (Trim(r->FieldByName(campo)->AsString()).empty()) RecusaCaixaGravacao(mensagem, titulo);

  // Money is compared in cents: sums of floats differ in their last bits.
  if (!RxMTitulos->IsEmpty()) {
    // Each amount is rounded to cents before it is added. Titles of 33.33, 33.33 and 33.34 give
    // 3333 + 3333 + 3334 = 10000, equal to one item of 100.00.
    int64_t titulos = 0, itens = 0;
    for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
      titulos += Centavos(RxMTitulos->FieldByName("Valor")->AsFloat());
    for (r->First(); !r->Eof(); r->Next())
      itens += Centavos(r->FieldByName("ProdutoValor")->AsFloat());
    // The comparison is with the gross item values, before discounts. A note without titles skips
    // it.
    if (titulos != itens)
      RecusaCaixaGravacao("Valor dos Títulos não confere com os itens da nota.", "Informação");
  }

  // An ordinary note needs the entity to be a supplier, and a return needs it to be a client. Only
  // the code for the kind at hand is refreshed.
  if (!Devolucao()) {
    const Variant fornecedor = FornecedorDaEntidadeXML(IdEntidade, codFornec);
    if (fornecedor.IsNull()) {
      // The code is reset before refusing, so the form does not go on holding a supplier that the
      // entity does not have.
      codFornec = 0;
      RecusaCaixaGravacao(
          "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.",
          "Informação");
    }
    // Both fields take the found code: the mapping tables are written with codFornec, and the two
    // must not differ.
    codFornec = codigo_fornecedor = fornecedor.AsFloat();
  } else {
    const Variant cliente = ClienteDaEntidadeXML(IdEntidade);
    if (cliente.IsNull())
      RecusaCaixaGravacao(
          "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
          "Informação");
    codCliente_ = cliente.AsFloat();
  }
  // Asked for suppliers and clients alike, after the code has been found.
  if (!EntidadeAtiva(Variant(IdEntidade))) {
    MessageDlg(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(TObject*) {
  // The category typed and not yet left builds the lines on its exit.
  ExecutaOnExit();
  // GravaItem only ever turns these two flags on. Without the reset, a first attempt that was
  // rolled back would leave them set for the next one.
  geraCustoMedio = false;
  aplicacaoDireta_ = false;
  ConfereAntesDaTransacao();
  // Everything is written in one transaction: a refusal or a failure on the
  // way leaves nothing behind.
  NaTransacao(*DataModule_Library->Database1, [this] { GravaNota(); });
  // The folder's file the source dialog read for this form goes to its
  // backup folder only once the note is committed; a failure to move it
  // does not undo the import.
  try {
    // The file is moved only when the source dialog owns this form; a form opened by another owner
    // has no file there to move. The pointer test comes first, as the dialog may not exist.
    if (F_Dados_XML_Novo && Owner() == F_Dados_XML_Novo) F_Dados_XML_Novo->moverXML();
  } catch (const Exception& e) {
    // The note is committed by now, so the trouble is a warning only and the handler goes on to
    // the success message and the closing.
    MessageDlg("Documento " + NumeroNota + " - Dados Importados com sucesso, mas: " + e.Message(),
               mtWarning, {mbOK});
  }
  Informa("Dados Importados com sucesso.", "Informação");
  // Set by GravaItem when an item had direct application. The clerk is told after the success
  // message, since the note is already stored.
  if (aplicacaoDireta_)
    Informa(
        "No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada deverá ser informado a distribuição de custos do item.",
        "Importação XML");
  // The form closes before the cost is computed, yet the update below still uses its members, so
  // closing must not destroy it at once.
  Close();
  // The note is saved whatever happens now: a failure here is told as what
  // it is, never as a failed import.
  try {
    // Does nothing unless geraCustoMedio was raised by a credited tax while the items were written
    // and the incoming screens are open. It opens a transaction of its own, so its failure cannot
    // touch the note.
    atualizaDadosCustoMedioUnitario(SequencialNotaGravada);
  } catch (const EAbort&) {
    // An abort is a silent stop and is passed on without a message. This handler must stand before
    // the general one, which would otherwise show it as an error.
    throw;
  } catch (const Exception& e) {
    MessageDlg("O custo médio dos itens da nota importada não foi atualizado: " + e.Message(),
               mtWarning, {mbOK});
  }
}

// Must run inside the transaction that B_GravaClick opens. The number is kept in a member because
// the steps here and the cost update after the commit use it. A retry after a failure takes a new
// number, so gaps in the sequence are normal.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaNota() {
  SequencialNotaGravada = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
  GravaCabecalho();
  // The hand-over list holds the linked orders for the statements below.
  ListaOrdensCompra();
  verificaOrdemCompraDireta();
  // Works on the table's single lines, before grouping merges those that share a material, so that
  // each line's source codes are learned.
  AprendeMapeamento();
  // The grouping may still refuse an item without a quantity. The header is already inserted by
  // then, and it is the transaction that takes it back.
  for (const ItemAgrupado& item : AgrupaItens()) {
    GravaItem(item);
    if (TipoDocumentoXML == "CTe") gravaParametrosCte(item);
    // Costs are spread over orders for items of direct application only.
    if (item.D("AplicacaoDireta") == 1) DistribuiCustoOrdens(item);
  }
  // The note's tax lines follow its items.
  ExecutaSQL(kSqlGeraTributacaoItem, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNotaGravada)}});
  if (Memo_OrdemCompra->Lines.Count() > 0) {
    auto ordens = AbreQuery(kSqlOrdensListadas);
    // The keys are copied out first as year and number, in the order of the select, so the helper
    // gets plain values and does not depend on the open query.
    std::vector<std::pair<double, double>> listadas;
    for (ordens->First(); !ordens->Eof(); ordens->Next())
      listadas.emplace_back(ordens->Fields(0)->AsFloat(), ordens->Fields(1)->AsFloat());
    VinculaOrdensCompraXML(SequencialNotaGravada, listadas);
    // The text was accepted as a date by ConfereAntesDaTransacao, so the conversion should not
    // fail at this point; the same holds in GravaTitulos.
    AtualizaOrdensEntreguesXML(SequencialNotaGravada, StrToDate(edt_Data->Text()));
  }
  GravaTitulos();
  GravaDocumentosRelacionados();
}

// Fills in what is particular to this form and lets the shared helper build the common parameters
// from the form itself. The three appended afterwards complete the ones kSqlInsereNota names.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaCabecalho() {
  const bool cte = TipoDocumentoXML == "CTe";
  CabecalhoNotaXML c;
  c.Sequencial = SequencialNotaGravada;
  c.Devolucao = Devolucao();
  c.Cliente = codCliente_;
  // The model code picks the species text: "55" gives NFe, "57" gives CTe, and anything else is
  // written as NF.
  c.Especie = Especie == "55" ? "NFe" : Especie == "57" ? "CTe" : "NF";
  c.FretePorConta = cte;
  // A CT-e carries its amount as a service and any other document as products, so one of the two
  // is always 0. A CT-e of 250.00 is stored with TotalProdutos 0 and ValorServico 250.00.
  c.TotalProdutos = cte ? 0.0 : ValorTextoXML(TotalProdutos);
  c.ValorServico = cte ? ValorTextoXML(valorServico) : 0.0;
  c.ValorIPI = ValorIPI;
  ParametrosNotaXML p =
      GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos>::ParametrosCabecalho(*this, c);
  auto parametros =
      AbreQuery(kSqlParametrosMateriais, {{"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
  // Only these three models take the connection type and the voltage group from the company's
  // parameters. For other models, or a company without a parameter row, both columns are written
  // as null.
  const bool energia = Especie == "06" || Especie == "28" || Especie == "29";
  // The lambda's c is a column name and hides the header structure of the same name outside.
  auto parametro = [&](const char* c) {
    return energia && !parametros->IsEmpty() ? parametros->FieldByName(c)->Value() : Variant();
  };
  p.insert(p.end(), {{"ID_MODELO_DOCUMENTO_EFD", ModeloDocumentoXML(Especie)},
                     {"CODIGO_TIPO_LIGACAO", parametro("CODIGO_TIPO_LIGACAO")},
                     {"CODIGO_GRUPO_TENSAO", parametro("CODIGO_GRUPO_TENSAO")}});
  ExecutaSQL(kSqlInsereNota, p);
}

// Stores what the clerk settled on each line, under the chosen category where the mapping depends
// on it. It shares the note's transaction, so a save that fails teaches nothing.
void TF_Nota_Entrada_DE_PARA_Produtos::AprendeMapeamento() {
  const Variant categoria = SeqCategoriaEntrada;
  auto aprende = [&](TabelaDeParaXML tabela, const std::string& de, const std::string& para) {
    AprendeDeParaXML(tabela, categoria, de, para);
  };
  const bool devolucao = Devolucao();
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next()) {
    // Reads from the row the cursor is on, so nothing in the loop body may move RxMemoryData.
    auto s = [&](const char* c) { return r->FieldByName(c)->AsString(); };
    // A code that is not a number becomes 0.
    const Variant material(StrToFloatDef(s("ProdutoPara"), 0));
    // A return note has no supplier to teach its codes to.
    if (!devolucao && !Trim(s("ProdutoDe")).empty()) {
      // Three outcomes follow: no row inserts one, a different code updates it, and an equal code
      // writes nothing. When two lines map supplier codes A1 and A2 to one material, the first
      // stores A1 and the second replaces it, so the later line wins.
      auto q = AbreQuery(kSqlBuscaMaterialFornecedor, {{"CODIGO_MATERIAL", material},
                                                       {"CODIGO_FORNECEDOR", Variant(codFornec)}});
      if (q->IsEmpty())
        ExecutaSQL(kSqlInsereMaterialFornecedor,
                   {{"SEQUENCIAL_MATERIAL_FORNECEDOR",
                     Variant(ProximoSequencial("VORTA_MAT.SQ_MATERIAL_FORNECEDOR"))},
                    {"CODIGO_FORNECEDOR", Variant(codFornec)},
                    {"CODIGO_MATERIAL", material},
                    {"CODIGO_MATERIAL_FORNECEDOR", Variant(s("ProdutoDe"))}});
      else if (q->Fields(0)->AsString() != s("ProdutoDe"))
        ExecutaSQL(kSqlAtualizaMaterialFornecedor,
                   {{"CODIGO_MATERIAL_FORNECEDOR", Variant(s("ProdutoDe"))},
                    {"CODIGO_MATERIAL", material},
                    {"CODIGO_FORNECEDOR", Variant(codFornec)}});
    }
    const std::string unidade = s("UnidadeMedida");
    // A line without a unit teaches no conversion. The factor on the line is passed beside what
    // ConverteUnidadeXML gives for the same material and unit.
    if (!unidade.empty())
      GuardaConversaoXML(material, unidade, r->FieldByName("FatorConversao")->Value(),
                         ConverteUnidadeXML(material, unidade));
    aprende(TabelaDeParaXML::Cfop, s("CfopDe"), s("CfopPara"));
    aprende(TabelaDeParaXML::Icms, s("IcmsDe"), s("IcmsPara"));
    // The IPI source code loses its dots and goes through SituacaoTresDigitos before it is
    // learned, so "5.0" and "50" are stored as one key.
    aprende(TabelaDeParaXML::Ipi,
            SituacaoTresDigitos(StringReplace(s("IpiDe"), ".", "", true, false)), s("IpiPara"));
    // PIS/Cofins is learned only when the document brought a source code; an empty one would make
    // a mapping without a key.
    if (!s("CofinsDe").empty()) aprende(TabelaDeParaXML::PisCofins, s("CofinsDe"), s("CofinsPara"));
  }
}

// Merges the lines that map to the same material into one item. The lines are copied out of the
// table, sorted by ProdutoPara so that equal codes stand together, and then taken run by run. With
// values 10 for A, 5 for B and 20 for A, the sorted lines are A 10, A 20, B 5, and the result is A
// with 30 and B with 5. An empty table gives an empty list.
std::vector<TF_Nota_Entrada_DE_PARA_Produtos::ItemAgrupado>
TF_Nota_Entrada_DE_PARA_Produtos::AgrupaItens() {
  std::vector<Linha> linhas;
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next()) {
    Linha l;
    // Copies every field under its name, so the later steps can read any of them without the table
    // or its cursor.
    for (int i = 0; i < r->FieldCount(); ++i) l[r->Fields(i)->FieldName()] = r->Fields(i)->Value();
    linhas.push_back(std::move(l));
  }
  // The sort is stable, so within one material the lines keep the document's order and the first
  // of the group is the first in the document. The order is that of text, with "10" before "9",
  // which is enough to bring equal codes together.
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
    return S(a, "ProdutoPara") < S(b, "ProdutoPara");
  });
  // Without an open category row the note is taken as an ordinary one, which is the stricter case
  // in the check below.
  const bool complemento = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                           q_CategoriaEntrada->FieldByName("NOTA_COMPLEMENTO")->AsInteger() == 1;
  std::vector<ItemAgrupado> itens;
  for (std::size_t i = 0; i < linhas.size();) {
    // The run is linhas[i] up to but not including linhas[fim]. A line always equals itself, so
    // fim moves at least one step and the outer loop ends.
    std::size_t fim = i;
    while (fim < linhas.size() && S(linhas[fim], "ProdutoPara") == S(linhas[i], "ProdutoPara"))
      ++fim;
    const Linha& primeira = linhas[i];
    auto convertida = primeira.find("QuantidadeConvertida");
    const bool vazia = convertida == primeira.end() || convertida->second.IsNull();
    // A null quantity is refused on every note; a quantity of 0 is accepted only when the category
    // is a complement.
    if (vazia || (!complemento && D(primeira, "QuantidadeConvertida") == 0))
      RecusaCaixaGravacao(
          "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!",
          "Informação");
    ItemAgrupado item;
    item.Campos = primeira;
    // The copied sums are cleared because the loop below adds the first line again. For 10 and 20
    // the result is 0 + 10 + 20 = 30; without the clearing it would be 40.
    for (const char* c : kSomas) item.Campos[c] = Variant(0.0);
    for (std::size_t k = i; k < fim; ++k)
      for (const char* c : kSomas) item.Campos[c] = Variant(item.D(c) + D(linhas[k], c));
    const double quantidade = item.D("ProdutoQtde");
    // The unit price is recomputed from the totals and so is a weighted mean: 2 pieces for 20.00
    // and 3 for 45.00 give 65.00 / 5 = 13.00. A quantity of 0 gives a price of 0 instead of a
    // division by zero.
    item.Campos["ProdutoUnitario"] =
        Variant(quantidade > 0 ? item.D("ProdutoValor") / quantidade : 0.0);
    itens.push_back(std::move(item));
    i = fim;
  }
  return itens;
}

// Writes one grouped item. The tax situations chosen by the clerk decide which taxes are credited,
// and the credits decide which rates and amounts are stored. It also raises the flags that
// B_GravaClick reads after the commit.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaItem(const ItemAgrupado& item) {
  const double material = StrToFloatDef(item.S("ProdutoPara"), 0);
  const double almoxarifado = item.D("CodigoAlmoxarifado");
  // A warehouse that is not permitted for the material aborts the whole note, not just this item.
  if (!AlmoxarifadoPermitido(almoxarifado, material)) Abort();
  validaUnidadeMedida(item.S("UnidadeMaterial"));
  const double valor = item.D("ProdutoValor");
  const double desconto = item.D("DescontoItem");
  // The net value goes into both VALOR_MERCADORIA and VALOR_TOTAL: 100.00 with a discount of 10.00
  // is stored as 90.00. The unit prices start from the gross value.
  const double mercadoria = valor - desconto;
  // Can be 0 on a complement note, which is why the unit value below falls back to the gross value
  // instead of dividing.
  const double convertida = item.D("QuantidadeConvertida");
  // A base the document left at 0 is replaced by the net value: with 90.00 net, a base of 0
  // becomes 90.00 and one of 80.00 stays. A base that is truly 0 cannot be told from a missing
  // one.
  auto base = [&](const char* c) { return item.D(c) != 0 ? item.D(c) : mercadoria; };

  auto ipi = AbreQuery(kSqlTipoIpi, {{"CODIGO", Variant(SituacaoTresDigitos(item.S("IpiPara")))}});
  // Type 1 gives the credit, and so does a situation that the table does not know.
  const bool creditaIpi = ipi->IsEmpty() || ipi->Fields(0)->AsInteger() == 1;
  if (creditaIpi) geraCustoMedio = true;
  auto icms =
      AbreQuery(kSqlTipoIcms, {{"CODIGO", Variant(SituacaoTresDigitos(item.S("IcmsPara")))}});
  const bool creditaIcms = icms->IsEmpty() || icms->Fields(0)->AsInteger() == 1;
  // Here an unknown situation gives no credit, the opposite of the ICMS itself, so the row must be
  // present before its second column is read.
  const bool creditaSt = !icms->IsEmpty() && icms->Fields(1)->AsInteger() == 1;
  if (creditaIcms || creditaSt) geraCustoMedio = true;
  auto pis = AbreQuery(kSqlTipoPisCofins, {{"CODIGO", Variant(item.S("CofinsPara"))}});
  // One situation, the Cofins one, decides for both PIS and Cofins. Type 1 credits them unless the
  // row is marked as taxed at zero rate; an unknown code credits them.
  const bool creditaPis =
      pis->IsEmpty() || (pis->Fields(0)->AsInteger() == 1 && pis->Fields(1)->AsInteger() != 1);
  if (creditaPis) geraCustoMedio = true;
  if (item.D("AplicacaoDireta") == 1) aplicacaoDireta_ = true;

  // The parameters are bound by name and must cover each name in kSqlInsereItem. With an IPI of
  // 15.00, a credited item gets VALOR_IPI 0 and VALOR_IPI_NFE 15.00, and an item without the
  // credit gets 15.00 in both. Rates and amounts of ICMS, PIS and Cofins are written as 0 when not
  // credited, while their bases are kept.
  ExecutaSQL(kSqlInsereItem,
             {{"SEQUENCIAL_ITEM_ENTRADA", Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_ENTRADA"))},
              {"CODIGO_MATERIAL", Variant(material)},
              {"CODIGO_ALMOXARIFADO", Variant(almoxarifado)},
              {"APLICACAO_DIRETA", Variant(item.D("AplicacaoDireta"))},
              {"CODIGO_UNIDADE_MEDIDA", Variant(item.S("UnidadeMaterial"))},
              {"UNIDADE_ENTRADA", Variant(item.S("UnidadeMaterial"))},
              {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNotaGravada)},
              {"VALOR_MERCADORIA", Variant(mercadoria)},
              {"VALOR_TOTAL", Variant(mercadoria)},
              {"QUANTIDADE", Variant(convertida)},
              {"QUANTIDADE_CONVERSAO", Variant(item.D("ProdutoQtde"))},
              {"QUANTIDADE_UND", Variant(convertida)},
              {"VALOR_UNITARIO", Variant(convertida != 0 ? valor / convertida : valor)},
              {"VALOR_UNITARIO_ITEM", Variant(item.D("ProdutoUnitario"))},
              // A credited IPI is no cost of the item: it is kept only as the
              // document's figure.
              {"VALOR_IPI", Variant(creditaIpi ? 0.0 : item.D("ValorIPI"))},
              {"CREDITA_IPI", Variant(creditaIpi ? 1 : 0)},
              {"ALIQUOTA_IPI_NFE", Variant(creditaIpi ? item.D("AliquotaIPI") : 0.0)},
              {"BASE_CALCULO_IPI", Variant(creditaIpi ? base("BaseCalculoIPI") : 0.0)},
              {"IPI", Variant(item.D("AliquotaIPI"))},
              {"VALOR_IPI_NFE", Variant(item.D("ValorIPI"))},
              {"ICMS", Variant(creditaIcms ? item.D("AliquotaIcms") : 0.0)},
              {"ALIQUOTA_ICMS_NFE", Variant(creditaIcms ? item.D("AliquotaIcms") : 0.0)},
              {"VALOR_ICMS_NFE", Variant(creditaIcms ? item.D("ValorIcms") : 0.0)},
              {"CREDITA_ICMS", Variant(creditaIcms ? 1 : 0)},
              {"CREDITA_ICMS_ST", Variant(creditaSt ? 1 : 0)},
              {"BASE_CALCULO_ICMS", Variant(base("BaseCalculoIcms"))},
              {"REDUCAO_ICMS", Variant(item.D("ReducaoIcms"))},
              {"CODIGO_NATUREZA_OPERACAO", Variant(item.S("CfopPara"))},
              {"CODIGO_SITUACAO_TRIBUTARIA", Variant(item.S("IcmsPara"))},
              {"BASE_CALCULO_ICMS_ST", Variant(base("BaseCalculoIcmsST"))},
              {"ALIQUOTA_ICMS_ST", Variant(item.D("AliquotaIcmsST"))},
              {"VALOR_ICMS_ST", Variant(item.D("ValorIcmsST"))},
              {"SITUACAO_TRIBUTARIA_IPI", Variant(item.S("IpiPara"))},
              {"SITUACAO_TRIBUTARIA_PIS_COFINS", Variant(item.S("CofinsPara"))},
              {"ALIQUOTA_PIS", Variant(creditaPis ? item.D("AliquotaPis") : 0.0)},
              {"ALIQUOTA_COFINS", Variant(creditaPis ? item.D("AliquotaCofins") : 0.0)},
              {"VALOR_PIS_NFE", Variant(creditaPis ? item.D("ValorPIS") : 0.0)},
              {"VALOR_COFINS_NFE", Variant(creditaPis ? item.D("ValorCofins") : 0.0)},
              {"CREDITA_PIS_COFINS", Variant(creditaPis ? 1 : 0)},
              {"BASE_CALCULO_PIS", Variant(base("BaseCalculoPIS"))},
              {"BASE_CALCULO_COFINS", Variant(base("BaseCalculoCofins"))},
              {"VALOR_DESCONTO_ITEM", Variant(desconto)}});
}

// Spreads an item's net value over the cost rows of the linked orders, in proportion to each row's
// VALOR. It writes nothing when no order is listed.
void TF_Nota_Entrada_DE_PARA_Produtos::DistribuiCustoOrdens(const ItemAgrupado& item) {
  if (Memo_OrdemCompra->Lines.Count() == 0) return;
  const double material = StrToFloatDef(item.S("ProdutoPara"), 0);
  auto custos = RateioOrdensCompraXML(material, ordemCompraDireta == 1);
  double total = 0;
  for (custos->First(); !custos->Eof(); custos->Next())
    total += ValorOuZero(custos->FieldByName("VALOR")->Value());
  // Covers both an empty result and rows that add up to 0, and keeps the shares below from
  // dividing by zero.
  if (total == 0) return;
  // Freight and accessory expenses do not reach the grouped item. The last
  // share takes what the rounding of the others left: the rows add up to
  // the item.
  auto parte = [&item](double rateio) {
    return Arredonda(2, rateio * item.D("ProdutoValor")) -
           Arredonda(2, rateio * item.D("DescontoItem"));
  };
  // The target is computed with the same rounding as the shares, taking the whole as a share of 1.
  const int64_t inteiro = Centavos(parte(1));
  int64_t distribuido = 0;
  // Read after the loop above has run through the rows. The count must match the number of rows
  // walked below, since it tells which one is the last.
  const int grupos = custos->RecordCount();
  int grupo = 0;
  for (custos->First(); !custos->Eof(); custos->Next()) {
    const double rateio = ValorOuZero(custos->FieldByName("VALOR")->Value()) / total;
    // For 100.00 over three equal rows the target is 10000 cents: the first two take 3333 each and
    // the last takes 10000 - 6666 = 3334. Working in whole cents keeps the total exact.
    const int64_t centavos = ++grupo == grupos ? inteiro - distribuido : Centavos(parte(rateio));
    distribuido += centavos;
    const double valor = static_cast<double>(centavos) / 100;
    const double objeto = ValorOuZero(custos->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    InsereDistribuicaoXML(SequencialNotaGravada, Variant(material),
                          Variant(item.D("CodigoAlmoxarifado")),
                          objeto == 0 ? Variant() : Variant(objeto),
                          custos->FieldByName("CODIGO_EMPENHO")->Value(), Variant(valor));
  }
}

// Called for CT-e items only. A component already known for the category is left as it is, so a
// different rate on a later document does not change the stored parameter.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaParametrosCte(const ItemAgrupado& item) {
  // Each category learns the freight parameter of every component it
  // meets, however many documents were saved before.
  const std::string descricao = UpperCase(item.S("ProdutoDescricao"));
  auto q = AbreQuery(kSqlBuscaParametroCte,
                     {{"CATEGORIA", SeqCategoriaEntrada}, {"DESCRICAO", Variant(descricao)}});
  if (q->Fields(0)->AsInteger() > 0) return;
  ExecutaSQL(kSqlInsereParametroCte,
             {{"CATEGORIA", SeqCategoriaEntrada},
              {"DESCRICAO", Variant(descricao)},
              {"CODIGO_MATERIAL", Variant(StrToFloatDef(item.S("ProdutoPara"), 0))},
              {"UNIDADE_MEDIDA", Variant(item.S("UnidadeMaterial"))},
              {"CST_ICMS", Variant(item.S("IcmsPara"))},
              {"ALIQUOTA_ICMS", Variant(item.D("AliquotaIcms"))},
              {"CST_IPI", Variant(item.S("IpiPara"))},
              {"ALIQUOTA_IPI", Variant(item.D("AliquotaIPI"))},
              {"CST_PIS_COFINS", Variant(item.S("CofinsPara"))},
              {"ALIQUOTA_PIS", Variant(item.D("AliquotaPis"))},
              {"ALIQUOTA_COFINS", Variant(item.D("AliquotaCofins"))}});
}

// The helper reports a refusal through the callback, which shows the message and aborts, so a
// title that is not accepted undoes the note as well.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaTitulos() {
  GravaTitulosNotaXML(*RxMTitulos, CodigoEmpresa, SequencialNotaGravada, NumeroNota,
                      StrToDate(edt_Data->Text()), EmpresaLocalXML::DoUsuario,
                      [](const std::string& mensagem) {
                        MessageDlg(mensagem, mtError, {mbOK});
                        Abort();
                      });
}

// Related documents are stored only when the category asks for them. A category query that is
// closed or empty counts as not asking.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosRelacionados() {
  if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
      q_CategoriaEntrada->FieldByName("RELACIONAR_DOCUMENTOS")->AsInteger() != 1)
    return;
  GravaDocumentosRelacionadosXML(*RxMemoryDocRelacionados, CodigoEmpresa, SequencialNotaGravada,
                                 true);
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick(TObject*) {
  ImprimeDivergenciasXML(CodigoEmpresa);
}

}  // namespace vorta
