// What the romaneio detail screen reads from outside and what goes to the
// export warehouse: the box weights of each order (one file per order in
// the temporary folder), the warehouse's reception file on the "Expedição
// Armazém" page with its inconsistencies, and the export lots of the
// "Remessa Formação Lote" page.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// ---- box weights ----

constexpr const char* kSqlPedidos = R"sql(
SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND SITUACAO = 'A'
 ORDER BY SEQUENCIAL_PEDIDO
)sql";

// One row per box, its key drawn from the sequence. b_ImportaPesosClick fills the nine parameters
// again before each execution, because the same query object serves the whole import. PESO comes
// from the station's file and is what the item's weight is later summed from.
constexpr const char* kSqlInsereLote = R"sql(
INSERT /*PRG#4407*/ INTO VORTA_VEN.ITEM_PEDIDO_LOTE
  (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA,
   DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)
VALUES
  (VORTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO,
   :NUMERO_CAIXA, :DATA_PRODUCAO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO,
   :PESO_EMBALAGEM)
)sql";

// A box is on its item once: a file imported again brings nothing new.
constexpr const char* kSqlCaixaImportada = R"sql(
SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND ID_LOTE = :ID_LOTE
   AND NUMERO_CAIXA = :NUMERO_CAIXA
)sql";

// The station's file names products by code, while the order items are tied to them by
// SEQUENCIAL_PRODUTO. This is the first of two look-ups that lead from a line to its item. An
// empty result leaves the line without an item, which refuses the import.
constexpr const char* kSqlProdutoPorCodigo = R"sql(
SELECT SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO
 WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// Second look-up, from the order number on the line and the product found by its code to the order
// item. The order number is taken from the line itself and not from the name of the file.
constexpr const char* kSqlItemDoProduto = R"sql(
SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// Every item of the order shipped, its weights summed from its lots. The
// block commits nothing: it is one of the import's writes, which stand or
// fall together in the transaction they run in.
constexpr const char* kSqlAtualizaItensPedido = R"sql(
BEGIN
  FOR R IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO
             WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) LOOP
    UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1
     WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;
    VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(R.SEQUENCIAL_ITEM_PEDIDO);
  END LOOP;
END;
)sql";

// The romaneio's items with what was ordered as their shipped units and
// kilograms.
constexpr const char* kSqlImportaItensPedido = R"sql(
SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,
       VORTA_VEN.PESO_BRUTO_PRODUTO(SEQUENCIAL_PRODUTO, QUANTIDADE_PESO, 0,
                                    NVL(QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE_PESO_BRUTO
  FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,
               PR.CODIGO_PRODUTO,
               DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', IP.QUANTIDADE,
                      DECODE(IP.QUANTIDADE_EXPEDIDO, 0, 1, NULL)) QUANTIDADE_EXPEDIDO,
               NVL(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_LIQUIDO * IP.QUANTIDADE,
                          IP.QUANTIDADE), 0) QUANTIDADE_PESO
          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
         WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
           AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
 ORDER BY CODIGO_PRODUTO
)sql";

// A weighed item still without units and kilograms takes them, and its order
// is shipped once none of its items is left.
constexpr const char* kSqlGravaPesosPedido = R"sql(
BEGIN
  UPDATE VORTA_VEN.ITEM_PEDIDO
     SET QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
         QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, EXPEDIDO = 1
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
     AND NVL(QUANTIDADE_PESO, 0) = 0 AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0
     AND MODO_EMBARQUE = 'B';
  UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO
                      WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND EXPEDIDO = 0);
END;
)sql";

// ---- reception file ----

constexpr const char* kSqlRomaneio = R"sql(
SELECT R.ARQUIVO_IMPORTADO, A.DESCRICAO DESC_ARMAZEM
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ARMAZEM_EXPORTACAO A
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND A.ID_ARMAZEM_EXPORTACAO (+) = R.ID_ARMAZEM_EXPORTACAO
)sql";

// Fills the inconsistency grid in the order of the keys. Whether it has rows also decides if the
// "Inconsistências" page is shown, so a filter added here changes the screen's state as well as
// the list.
constexpr const char* kSqlInconsistencias = R"sql(
SELECT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO
  FROM VORTA_VEN.ROMANEIO_DIVERGENCIA
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY ID_ROMANEIO_DIVERGENCIA
)sql";

// The subset of the inconsistencies that holds the import back. With at least one row of type O
// the file stays stored on the romaneio but IMPORTACAO_REMESSA is not run.
constexpr const char* kSqlInconsistenciasObrigatorias = R"sql(
SELECT ID_ROMANEIO_DIVERGENCIA
  FROM VORTA_VEN.ROMANEIO_DIVERGENCIA
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND TIPO = 'O'
)sql";

// Run on its own the block is committed as it ends; in a caller's
// transaction it is the caller's to commit.
constexpr const char* kSqlDesfazerImportacao = R"sql(
BEGIN
  VORTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(p_sequencial_romaneio => :SEQUENCIAL_ROMANEIO);
END;
)sql";

// Checks one line of the file (p_valida_totais 0) or one product's totals
// against the note (p_valida_totais 1), recording what does not match.
constexpr const char* kSqlValidaArquivo = R"sql(
BEGIN
  VORTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(
    p_sequencial_romaneio => :p_sequencial_romaneio,
    p_sequencial_pedido => :p_sequencial_pedido,
    p_quantidade_caracteres => :p_quantidade_caracteres,
    p_codigo_produto => :p_codigo_produto,
    p_quantidade => :p_quantidade,
    p_peso => :p_peso,
    p_codigo_barras => :p_codigo_barras,
    p_linha => :p_linha,
    p_quantidade_expedido => :p_quantidade_expedido,
    p_quantidade_peso => :p_quantidade_peso,
    p_quantidade_nota => :p_quantidade_nota,
    p_peso_nota => :p_peso_nota,
    p_valida_totais => :p_valida_totais,
    p_valida_total_geral => :p_valida_total_geral);
END;
)sql";

// The file's lines by product and order, with each product's totals.
constexpr const char* kSqlTempRemessaArmazem = R"sql(
SELECT T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO, SUM(T.QUANTIDADE) QUANTIDADE,
       SUM(T.PESO) PESO,
       (SELECT SUM(X.QUANTIDADE) FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM X
         WHERE X.CODIGO_PRODUTO = T.CODIGO_PRODUTO) QUANTIDADE_TOTAL,
       (SELECT SUM(X.PESO) FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM X
         WHERE X.CODIGO_PRODUTO = T.CODIGO_PRODUTO) PESO_TOTAL
  FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM T
 GROUP BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO
 ORDER BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO
)sql";

// The fields of the warehouse's return layout.
constexpr const char* kSqlLayoutRetornoArmazenagem = R"sql(
SELECT C.NOME, C.POSICAO_INICIAL, C.TAMANHO
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ARMAZEM_EXPORTACAO A,
       VORTA_VEN.LAYOUT_IMP_REGISTRO LR, VORTA_VEN.LAYOUT_IMP_CAMPO C
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO
   AND LR.ID_LAYOUT_IMP = A.ID_LAYOUT_INTEGRACAO_RET_FAT
   AND C.ID_LAYOUT_IMP_REGISTRO = LR.ID_LAYOUT_IMP_REGISTRO
 ORDER BY C.POSICAO_INICIAL
)sql";

// The warehouse's notes not yet taken by a romaneio. The romaneio is the
// screen's own number, written into the text as the search binds nothing.
std::string SqlPesquisaNotaRetorno(double romaneio) {
  // The joins lead from the romaneio to its export warehouse, to the entity behind it and to the
  // supplier with the same entity, whose notes are listed. A romaneio without a warehouse
  // therefore lists nothing. The NOT EXISTS looks at every romaneio, this one included, so a note
  // already stored on it does not appear again. The quoted aliases are the texts the columns
  // carry, blanks included.
  return R"sql(
SELECT NE.NOTA_ENTRADA "Numero Nota", NE.SEQUENCIAL_NOTA_ENTRADA "Chave         ",
       NE.DATA_EMISSAO "Data Emissão"
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE EN,
       VORTA_VEN.ARMAZEM_EXPORTACAO A, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = )sql" +
         NumeroSQL(romaneio) + R"sql(
   AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO
   AND EN.ID_ENTIDADE = A.ID_ENTIDADE
   AND F.ID_ENTIDADE = EN.ID_ENTIDADE
   AND NE.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ROMANEIO R2
                    WHERE R2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
)sql";
}

// DBEdit_NotaRetornoExit reads these columns by position, the number as field 0 and the date as
// field 1, so their order here must be kept.
constexpr const char* kSqlNotaRetorno = R"sql(
SELECT NOTA_ENTRADA, DATA_EMISSAO FROM VORTA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Storing the file is also what marks the romaneio as imported: MostraSituacaoImportacao looks for
// a non-empty ARQUIVO_IMPORTADO and has no other flag to go by.
constexpr const char* kSqlGravaArquivoImportado = R"sql(
update vorta_ven.romaneio set arquivo_importado = :arquivo_importado
 where sequencial_romaneio = :sequencial_romaneio
)sql";

// The working table stands for a temporary table of the transaction.
constexpr const char* kSqlLimpaTempRemessa = R"sql(
DELETE FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM
)sql";

// One row per line of the reception file. The totals check afterwards groups these rows by product
// and order, so CODIGO_PRODUTO must be written in one form for a product. Text fields that the
// layout does not have go in as empty text and a missing weight as 0.
constexpr const char* kSqlInsereTempRemessa = R"sql(
INSERT INTO VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM (CODIGO_PRODUTO, QUANTIDADE, UNIDADE,
  PESO, CODIGO_BARRAS, CARGA, SEQUENCIAL_PEDIDO, LINHA_ENTREGA)
VALUES (:CODIGO_PRODUTO, :QUANTIDADE, :UNIDADE, :PESO, :CODIGO_BARRAS, :CARGA,
  :SEQUENCIAL_PEDIDO, :LINHA_ENTREGA)
)sql";

// Last step of the import, run in the same transaction as the stored file and the working table,
// and skipped when a mandatory inconsistency was recorded.
constexpr const char* kSqlImportacaoRemessa = R"sql(
BEGIN VORTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(p_sequencial_romaneio => :SEQUENCIAL_ROMANEIO); END;
)sql";

// ---- export lots ----

constexpr const char* kSqlVendaExportacaoLote = R"sql(
SELECT NVL(MAX(CP.VENDA_EXPORTACAO_LOTE), 0) VENDA_EXPORTACAO_LOTE
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// Removes a single export lot row by its key, which comes from the row selected in the grid.
constexpr const char* kSqlExcluiItemExportacao = R"sql(
delete from VORTA_VEN.ITEM_PEDIDO_EXPORTACAO
 where ID_ITEM_PEDIDO_EXPORTACAO = :ID_ITEM_PEDIDO_EXPORTACAO
)sql";

// The lines of a text file without their line breaks; a final line break
// does not start another line.
std::vector<std::string> LinhasArquivo(const std::string& texto) {
  // Blank lines in the middle are kept, so that index + 1 is the line's number in the file, which
  // both imports rely on. "A\r\n\r\nB\r\n" gives three lines: "A", an empty one and "B". An empty
  // text gives none.
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    // The last line may have no line break. Its end is then the end of the text, and the step to
    // fim + 1 goes past the size, which ends the loop.
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    // Files with Windows line ends leave a carriage return before the break. Left in place it
    // would count in the line's length, which is passed to the validation of the reception file.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
    inicio = fim + 1;
  }
  return linhas;
}

// One box of the station's file. LeLinhaCaixa fills what stands on the line; produto and item stay
// null until b_ImportaPesosClick finds them in the database. A box with a null item must not get
// as far as the insert.
struct LinhaCaixa {
  double pedido = 0;
  std::string codigoProduto;
  double peso = 0, pesoEmbalagem = 0, quantidade = 0;
  std::string numeroCaixa, idLote;
  TDateTime producao;
  Variant produto, item;
};

// Raises EConvertError on a field that is not a number or a date.
LinhaCaixa LeLinhaCaixa(const std::string& linha) {
  // Columns count from 1 and the blanks around a field are dropped. A line too short for a field
  // gives empty text, which the integer conversions below refuse, so a truncated line does not
  // pass as a box dated zero.
  auto campo = [&linha](int posicao, int tamanho) { return Trim(Copy(linha, posicao, tamanho)); };
  LinhaCaixa l;
  l.pedido = StrToInt(campo(1, 6));
  // The box number comes in two parts, eight characters from column 8 and three from column 17.
  // When the first part is all zeros the number is made up instead: product 0123 at 12,500 gives
  // "9", "0123" and the first six digits of 0012500, together "90123001250". That is eleven
  // characters, the same length as a full number from the file.
  const std::string caixa1 = campo(8, 8), caixa2 = campo(17, 3);
  l.codigoProduto = campo(29, 4);
  // The weight is kept as text besides being converted, because the lot identifier is cut from its
  // characters and not from the number.
  const std::string pesoTexto = campo(39, 8);
  // The file's numbers take "," as the decimal and "." as the thousands
  // marks, whatever the library's settings; a point that is no thousands
  // mark ("12.50") makes the line unreadable rather than its box a hundred
  // times heavier.
  l.peso = TextoParaNumero(pesoTexto);
  l.pesoEmbalagem = TextoParaNumero(campo(48, 7));
  l.quantidade = TextoParaNumero(campo(56, 3));
  // Year, month and day stay as text so that their leading zeros survive into the lot identifier
  // below. The date itself is built from their integer values, with hour and minute from columns
  // 72 and 74 and no seconds.
  const std::string ano = campo(63, 4), mes = campo(67, 2), dia = campo(69, 2);
  l.producao = EncodeDateTime(StrToInt(ano), StrToInt(mes), StrToInt(dia), StrToInt(campo(72, 2)),
                              StrToInt(campo(74, 2)), 0, 0);
  // A box without a number of its own is named after its product and weight.
  l.numeroCaixa = caixa1 == "00000000" ? "9" + FormatFloat("0000", StrToInt(l.codigoProduto)) +
                                             Copy(FormatFloat("0000000", l.peso * 1000), 1, 6)
                                       : caixa1 + caixa2;
  // The lot identifier joins box, product, weight and production date. For box 90123001250,
  // product 0123, weight "0012,500" and 5 March 2024 the parts after the box are "000000000",
  // "0123", "0012", "500", "0" and "240305". The cut skips the fifth character of the weight, its
  // decimal mark, so it depends on four digits standing before the comma. Together with the item
  // and the box number this value tells whether a box was imported before; a change in its make-up
  // would let stored boxes in again.
  l.idLote = l.numeroCaixa + "000000000" + l.codigoProduto + Copy(pesoTexto, 1, 4) +
             Copy(pesoTexto, 6, 8) + "0" + Copy(ano, 3, 2) + mes + dia;
  return l;
}

// A reception file's numbers use "." as decimal separator; 0 when the text is
// not a number.
double NumeroRecepcao(const std::string& texto) {
  // The point is replaced by the separator in the current settings, as TryStrToFloat reads by
  // them: with a comma set there, "12.50" becomes "12,50" and gives 12.5. Unlike the box file's
  // conversions this one does not raise. An empty or unreadable field goes on as 0, and the
  // database validation gets to see it.
  std::string convertido = texto;
  for (char& c : convertido)
    if (c == '.') c = DefaultFormatSettings().DecimalSeparator;
  double valor = 0;
  return TryStrToFloat(convertido, valor) ? valor : 0;
}

}  // namespace

// Builds the warehouse page and also the queries of the box weight import. The page
// tbsExpedicaoArmazem and the sources DS_Item_Pedido and DS_TotalItem are handed to the new
// controls here, so they have to exist before this is called. The other methods use these controls
// and queries without checking for them.
void TF_Faturamento_Detalhe_Romaneio::CriaImportacoes() {
  pgcArmazem = make<TPageControl>(this, "pgcArmazem", tbsExpedicaoArmazem);
  tbsPedidos = Pagina(this, "tbsPedidos", pgcArmazem, "Pedidos");
  tbsInconsistencias = Pagina(this, "tbsInconsistencias", pgcArmazem, "Inconsistências");
  btnImportar = make<TButton>(this, "btnImportar", tbsExpedicaoArmazem);
  // The caption doubles as state. B_importarClick and ImportaArquivoRetorno compare it with this
  // exact text to tell whether a file is imported, so a change of wording, accelerator mark
  // included, has to be made in all those places.
  btnImportar->Caption = "&Importar";
  btnImportar->OnClick = [this](TObject* s) { B_importarClick(s); };
  B_Detalhes = make<TButton>(this, "B_Detalhes", tbsExpedicaoArmazem);
  B_Detalhes->Caption = "&Detalhes";
  B_Detalhes->OnClick = [this](TObject* s) { B_DetalhesClick(s); };
  lblNotaRetorno = Rotulo(this, "lblNotaRetorno", tbsExpedicaoArmazem, "Nota Retorno");
  DBEdit_NotaRetorno =
      CampoRomaneio(this, "DBEdit_NotaRetorno", tbsExpedicaoArmazem, "SEQUENCIAL_NOTA_ENTRADA");
  DBEdit_NotaRetorno->OnExit = [this](TObject* s) { DBEdit_NotaRetornoExit(s); };
  // The key is passed on by reference, which lets the handler set it to 0 and so keep the control
  // from handling it further.
  DBEdit_NotaRetorno->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DBEdit_NotaRetornoKeyDown(s, k, sh);
  };
  b_nota_retorno = BotaoPesquisa(this, "b_nota_retorno", tbsExpedicaoArmazem);
  b_nota_retorno->OnClick = [this](TObject* s) { b_nota_retornoClick(s); };
  // Display fields that no one types into: they are out of the tab order and bound to no data, so
  // the code has to refill them whenever the note or the romaneio changes.
  auto exibe = [this](const char* nome) {
    auto* e = make<TEdit>(this, nome, tbsExpedicaoArmazem);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  edtNumeroNotaRetorno = exibe("edtNumeroNotaRetorno");
  edtEmissaoNotaRetorno = exibe("edtEmissaoNotaRetorno");
  edtArmazem = exibe("edtArmazem");
  RotulaCampos(this, {{edtNumeroNotaRetorno, "Número"},
                      {edtEmissaoNotaRetorno, "Data Emissão"},
                      {edtArmazem, "Armazém"}});

  // The romaneio's items, as the item list holds them, grouped by order,
  // with the romaneio's totals: what the reception file put into the orders.
  std::tie(grdArmazemPedidos, grdArmazemPedidosDBTableView1) =
      detalhe_romaneio::Grade(this, "grdArmazemPedidos", tbsPedidos, DS_Item_Pedido);
  TcxGridDBTableView* v = grdArmazemPedidosDBTableView1;
  v->OptionsData.Editing = false;
  v->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  TcxGridDBColumn* pedido = Coluna(v, "grdArmazemPedidosNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido");
  // The order number heads the groups, so its own column is hidden; it must still exist for the
  // view to group by it.
  pedido->Visible = false;
  pedido->SetGroupIndex(0);
  // The field name serves twice, as the column's data field and as the end of its component name,
  // so a field can appear once in this list.
  for (auto [campo, titulo] :
       {std::pair{"CODIGO_PRODUTO", "Produto"}, std::pair{"DESCRICAO", "Descrição"},
        std::pair{"NUMERO_LOTE_PRODUTO", "Nr. Lote"},
        std::pair{"QUANTIDADE_EXPEDIDO", "Quantidade"}, std::pair{"QUANTIDADE_PESO", "Peso"},
        std::pair{"CODIGO_UNIDADE_MEDIDA", "Und"},
        std::pair{"QUANTIDADE_PESO_BRUTO", "Peso Bruto"}})
    Coluna(v, std::string("grdArmazemPedidos") + campo, campo, titulo);
  auto total = [this](const char* nome, const char* campo, const char* titulo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidos);
    e->bind(DS_TotalItem, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    RotuloDe(this, std::string("lbl") + nome, e, titulo);
    return e;
  };
  DBEdit_ArmazemPesoTotal = total("DBEdit_ArmazemPesoTotal", "QUANTIDADE_QUILOS", "Peso Total");
  DBEdit_ArmazemValorTotal = total("DBEdit_ArmazemValorTotal", "VALOR_TOTAL", "Valor Total");

  Q_Pedidos = QueryDaTela(this, "Q_Pedidos", kSqlPedidos);
  Q_Ins_ItemPedidoLote = QueryDaTela(this, "Q_Ins_ItemPedidoLote", kSqlInsereLote);
  Q_Produto = QueryDaTela(this, "Q_Produto", kSqlProdutoPorCodigo);
  Q_ItemPedido = QueryDaTela(this, "Q_ItemPedido", kSqlItemDoProduto);
  Q_Atualiza_Item_Pedido = QueryDaTela(this, "Q_Atualiza_Item_Pedido", kSqlAtualizaItensPedido);
  Q_ImportaItensPedido = QueryDaTela(this, "Q_ImportaItensPedido", kSqlImportaItensPedido);

  Q_Romaneio = QueryDaTela(this, "Q_Romaneio", kSqlRomaneio);
  Q_Inconsistencias = QueryDaTela(this, "Q_Inconsistencias", kSqlInconsistencias);
  DS_Inconsistencias = FonteDe(this, "DS_Inconsistencias", Q_Inconsistencias);
  std::tie(grdInconsistencias, grdInconsistenciasDBTableView1) =
      detalhe_romaneio::Grade(this, "grdInconsistencias", tbsInconsistencias, DS_Inconsistencias);
  Coluna(grdInconsistenciasDBTableView1, "grdInconsistenciasTIPO", "TIPO", "Tipo");
  Coluna(grdInconsistenciasDBTableView1, "grdInconsistenciasDESCRICAO", "DESCRICAO", "Descrição");
  Q_InconsistenciasObrigatorias =
      QueryDaTela(this, "Q_InconsistenciasObrigatorias", kSqlInconsistenciasObrigatorias);
  Q_DesfazerImportacao = QueryDaTela(this, "Q_DesfazerImportacao", kSqlDesfazerImportacao);
  Q_ValidaArquivo = QueryDaTela(this, "Q_ValidaArquivo", kSqlValidaArquivo);
  Q_TempRemessaArmazem = QueryDaTela(this, "Q_TempRemessaArmazem", kSqlTempRemessaArmazem);
  Q_LayoutRetornoArmazenagem =
      QueryDaTela(this, "Q_LayoutRetornoArmazenagem", kSqlLayoutRetornoArmazenagem);
}

// ---- box weights ----------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*) {
  // Typing weights in the grid and importing them from files exclude each other: ticking the box
  // turns off editing in the item grid and enables the import button, and clearing it does the
  // reverse.
  const bool importa = chkImportarPesos->Checked();
  grdItensDBTableView1->OptionsData.Editing = !importa;
  btnImportarPesos->SetEnabled(importa);
}

// Runs in three passes: find a file for each open order, read and match the lines of all files,
// then write everything in one transaction. The first two change nothing in the database, so
// whatever they refuse needs no undoing.
void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*) {
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_Pedidos->Open();
  lblProgresso->Caption = "Buscando arquivos...";
  // Lets the window repaint, as the new caption would otherwise not show while the method keeps
  // the interface thread busy.
  Application().ProcessMessages();

  struct Arquivo {
    double pedido;
    std::string nome, caminho;
    std::vector<LinhaCaixa> linhas;
  };
  std::vector<Arquivo> arquivos;
  // The whole romaneio is gone through before the first file is read, so a missing file is
  // reported ahead of any parsing. The order number is kept with its file because the
  // recalculation after the inserts is done by order.
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    const double pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    // The file name is the order number padded to six digits: order 123 is looked for as
    // 000123.EXP.
    const std::string numero = FormatFloat("000000", pedido);
    const std::string nome = numero + ".EXP";
    // The weighing station leaves its box files in the workstation's
    // temporary folder.
    const std::string caminho = Folders::SystemTempFolder() + nome;
    if (!FileExists(caminho)) {
      lblProgresso->Caption = "Erro na Busca de Arquivos...";
      Recusa("Arquivo: (" + numero + ".EXP) para importação não Encontrado!!!", mtError);
    }
    arquivos.push_back({pedido, nome, caminho, {}});
  }

  lblProgresso->Caption = "Importando dados do arquivo...";
  // Every line is read and matched to its order item before anything is
  // written: a box row without its item would be lost weight, and a file
  // refused halfway would leave the orders half imported.
  for (Arquivo& arquivo : arquivos) {
    const std::vector<std::string> linhas = LinhasArquivo(ReadFileText(arquivo.caminho));
    for (size_t n = 0; n < linhas.size(); ++n) {
      // Blank lines bring no box but still count in n, so the line number in a message is the one
      // an editor would show.
      if (Trim(linhas[n]).empty()) continue;
      const std::string onde = "Arquivo " + arquivo.nome + ", linha " + std::to_string(n + 1);
      LinhaCaixa linha;
      // The conversion error knows only the bad text. It is raised again with the file and the
      // line in front, and the progress caption is cleared here because the clean-up further down
      // covers the writing pass alone.
      try {
        linha = LeLinhaCaixa(linhas[n]);
      } catch (const EConvertError& e) {
        lblProgresso->Caption = "";
        throw Exception(onde + ": " + e.Message());
      }
      Q_Produto->Close();
      Q_Produto->ParamByName("CODIGO_PRODUTO").SetAsFloat(StrToInt(linha.codigoProduto));
      Q_Produto->Open();
      // An unknown product and a product that is not on the order end the same way, with item
      // still null, and share the message below.
      if (!Q_Produto->IsEmpty()) {
        linha.produto = Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->Value();
        Q_ItemPedido->Close();
        Q_ItemPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(linha.pedido);
        Q_ItemPedido->ParamByName("SEQUENCIAL_PRODUTO").SetValue(linha.produto);
        Q_ItemPedido->Open();
        if (!Q_ItemPedido->IsEmpty())
          linha.item = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
      }
      if (linha.item.IsNull()) {
        lblProgresso->Caption = "";
        throw Exception(onde + ": produto " + linha.codigoProduto + " não encontrado no pedido " +
                        FormatFloat("0", linha.pedido) + ".");
      }
      arquivo.linhas.push_back(std::move(linha));
    }
  }

  // Every order's boxes, or none. A box already on its item before this
  // import (the button pressed again, a file imported twice) is not stored
  // again, or the item would ship and be invoiced at its weight twice; the
  // lines of one file are all stored, as the station wrote them.
  int importadas = 0, repetidas = 0;
  // Receives the outer variables by reference and sets both counters back first, so that a run
  // counts from zero. The totals are read after the transaction, for the closing message.
  auto grava = [&] {
    importadas = repetidas = 0;
    // The marks for all files are taken before the first insert. Checked box by box during the
    // inserts, the second of two equal lines would find the first one just stored and be dropped.
    // This way both are stored on the first import, and on the next one both are found and counted
    // as repeated.
    std::vector<std::vector<bool>> jaImportadas;
    for (const Arquivo& arquivo : arquivos) {
      // The reference holds until the next emplace_back may move the vectors, so it must not be
      // kept beyond this pass of the loop.
      std::vector<bool>& marcas = jaImportadas.emplace_back();
      for (const LinhaCaixa& l : arquivo.linhas)
        marcas.push_back(!AbreQuery(kSqlCaixaImportada, {{"SEQUENCIAL_ITEM_PEDIDO", l.item},
                                                         {"ID_LOTE", Variant(l.idLote)},
                                                         {"NUMERO_CAIXA", Variant(l.numeroCaixa)}})
                              ->IsEmpty());
    }
    // Walks files and lines in the same order as the marking loop, because a and n are the indexes
    // into jaImportadas. A line left out of one loop and not of the other would shift the marks
    // onto the wrong boxes.
    for (size_t a = 0; a < arquivos.size(); ++a) {
      const Arquivo& arquivo = arquivos[a];
      for (size_t n = 0; n < arquivo.linhas.size(); ++n) {
        const LinhaCaixa& l = arquivo.linhas[n];
        if (jaImportadas[a][n]) {
          ++repetidas;
          continue;
        }
        ++importadas;
        TParams& p = Q_Ins_ItemPedidoLote->Params;
        p.ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(l.item);
        p.ParamByName("ID_LOTE").SetAsString(l.idLote);
        p.ParamByName("PESO").SetAsFloat(l.peso);
        p.ParamByName("NUMERO_CAIXA").SetAsString(l.numeroCaixa);
        p.ParamByName("DATA_PRODUCAO").SetAsDateTime(l.producao);
        p.ParamByName("SEQUENCIAL_PRODUTO").SetValue(l.produto);
        p.ParamByName("QUANTIDADE").SetAsFloat(l.quantidade);
        // The movement date is the moment of the import by the program's clock, while
        // DATA_PRODUCAO comes from the file.
        p.ParamByName("DATA_MOVIMENTACAO").SetAsDateTime(Now());
        p.ParamByName("PESO_EMBALAGEM").SetAsFloat(l.pesoEmbalagem);
        Q_Ins_ItemPedidoLote->ExecSQL();
      }
      lblProgresso->Caption = "Atualizando dados nos pedidos...";
      // Runs after the order's boxes are in, as it works out the item weights from the stored
      // lots. It is run even when all the boxes were repeated, and it marks every item of the
      // order as shipped, those without a line in the file included.
      Q_Atualiza_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(arquivo.pedido);
      Q_Atualiza_Item_Pedido->ExecSQL();
    }
  };
  // The transaction is opened on the insert query's own database, so the inserts belong to it. The
  // second function clears the progress text.
  ExecutaEFinaliza([&] { NaTransacao(*Q_Ins_ItemPedidoLote->Database(), grava); },
                   [this] { lblProgresso->Caption = ""; });
  // The items on screen were read before the import, so they are fetched again to show the
  // recalculated weights.
  ReabreItens();
  std::string resultado = "Pesos importados: " + std::to_string(importadas) + " caixa(s).";
  if (repetidas > 0)
    resultado += "\r" + std::to_string(repetidas) +
                 " caixa(s) já importada(s) anteriormente não foram gravadas novamente.";
  MessageDlg(resultado, mtInformation, {mbOK});
}

// Takes the ordered quantities as the shipped ones, for items that have neither yet. A unit item
// of 10 with a net weight of 2.5 gets 10 units and 25 of weight; an item ordered by weight, say
// 30, gets 30 and, where its shipped quantity is 0, one unit. The conditions stand in the SQL
// block, so items already filled keep their values when this runs again. No transaction is opened
// here; a caller that needs the items written together must provide it.
void TF_Faturamento_Detalhe_Romaneio::ImportaPesosPedidos() {
  Q_ImportaItensPedido->Close();
  Q_ImportaItensPedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_ImportaItensPedido->Open();
  auto bloco = NovaQuery({kSqlGravaPesosPedido});
  // The query gives null units for some items ordered by weight. They are written as 0, so the
  // columns do not receive nulls from here.
  auto valor = [this](const char* campo) {
    return ValorOuZero(Q_ImportaItensPedido->FieldByName(campo)->Value());
  };
  // The block is executed for each item and tries to close the order each time. The order's update
  // finds its row once no item is left with EXPEDIDO = 0, so the order of the items does not
  // matter.
  for (Q_ImportaItensPedido->First(); !Q_ImportaItensPedido->Eof(); Q_ImportaItensPedido->Next()) {
    bloco->ParamByName("QUANTIDADE_PESO").SetAsFloat(valor("QUANTIDADE_PESO"));
    bloco->ParamByName("QUANTIDADE_PESO_BRUTO").SetAsFloat(valor("QUANTIDADE_PESO_BRUTO"));
    bloco->ParamByName("QUANTIDADE_EXPEDIDO").SetAsFloat(valor("QUANTIDADE_EXPEDIDO"));
    bloco->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
        .SetValue(Q_ImportaItensPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
    bloco->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(Q_ImportaItensPedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    bloco->ExecSQL();
  }
  Q_ImportaItensPedido->Close();
}

// ---- reception file -------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::BloqueiaNotaRetorno(bool bloqueia) {
  // The field and its search button are switched together; with one of them left enabled the note
  // could still be changed after the file was checked against it. The grey background shows the
  // lock.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit_NotaRetorno, b_nota_retorno})
    c->SetEnabled(!bloqueia);
  DBEdit_NotaRetorno->Color = bloqueia ? clMenu : clWindow;
}

// Sets the page from what the database holds, not from what was last clicked, which is why it
// serves after an import as well as after an undo. It must run again whenever ARQUIVO_IMPORTADO
// may have changed.
void TF_Faturamento_Detalhe_Romaneio::MostraSituacaoImportacao() {
  const double romaneio = NumeroRomaneio();
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_Romaneio->Open();
  edtArmazem->SetText(Q_Romaneio->FieldByName("DESC_ARMAZEM")->AsString());
  // A null column and an empty blob both count as no file. An empty reception file therefore
  // leaves the romaneio as not imported, even though the update has stored it.
  const bool importado = !Q_Romaneio->FieldByName("ARQUIVO_IMPORTADO")->IsNull() &&
                         !Q_Romaneio->FieldByName("ARQUIVO_IMPORTADO")->Value().AsBytes().empty();
  if (!importado) {
    btnImportar->Caption = "&Importar";
    tbsInconsistencias->TabVisible = false;
    B_Detalhes->SetEnabled(false);
    BloqueiaNotaRetorno(false);
    return;
  }
  btnImportar->Caption = "Desfazer &Importar";
  for (TQuery* q : {Q_Inconsistencias, Q_InconsistenciasObrigatorias}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    q->Open();
  }
  // The list page and the details button are opposites here: inconsistencies of whatever type show
  // the page and disable the button. ImportaArquivoRetorno sets the button again after this call.
  tbsInconsistencias->TabVisible = !Q_Inconsistencias->IsEmpty();
  B_Detalhes->SetEnabled(Q_Inconsistencias->IsEmpty());
  BloqueiaNotaRetorno(true);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_NotaRetornoKeyDown(TObject*, Word& Key, TShiftState) {
  // F3 works as the search button. The key is cleared whether or not the button is enabled, so
  // with the note locked the key simply does nothing.
  if (Key == VK_F3) {
    Key = 0;
    if (b_nota_retorno->Enabled()) b_nota_retorno->Click();
  }
}

void TF_Faturamento_Detalhe_Romaneio::b_nota_retornoClick(TObject*) {
  // Focusing a disabled or hidden control raises an error, hence the check first.
  if (DBEdit_NotaRetorno->CanFocus()) DBEdit_NotaRetorno->SetFocus();
  const Variant nota =
      PesquisaGlobal2(SqlPesquisaNotaRetorno(NumeroRomaneio()), 2, pgWordSearch, 1, 1);
  // A search closed without a choice ends here, before the romaneio is put into edit mode, so
  // looking and giving up leaves no pending change.
  if (nota.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
  // Setting the field from code moves no focus and so triggers no exit event; the handler is
  // called directly to fill in the number and the date of the new note.
  DBEdit_NotaRetornoExit(DBEdit_NotaRetorno);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_NotaRetornoExit(TObject*) {
  // A null key matches no row in SQL, so clearing the note gives an empty result and both display
  // fields are emptied by the same path as for an unknown note.
  auto nota = AbreQuery(
      kSqlNotaRetorno,
      {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  edtNumeroNotaRetorno->SetText(nota->IsEmpty() ? "" : nota->Fields(0)->AsString());
  edtEmissaoNotaRetorno->SetText(
      nota->IsEmpty() || nota->Fields(1)->IsNull() ? "" : DateToStr(nota->Fields(1)->AsDateTime()));
}

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TObject*) {
  TQuery* romaneio = MainTable;
  // The layout and warehouse queries read the romaneio from the database and not from the screen,
  // so pending changes are stored first. The record then goes back into edit mode, as the user had
  // it.
  if (EmEdicao(romaneio)) {
    Grava();
    romaneio->Edit();
  }
  // Checked ahead of both branches, so undoing an import needs the note as well.
  if (romaneio->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull())
    Recusa("É necessário informar a Nota de Retorno! ", mtError);
  ExecutaEFinaliza(
      [this] {
        // The one button both imports and undoes, told apart by its caption. After an undo
        // MostraSituacaoImportacao reads the romaneio again and turns the button back if the file
        // is gone.
        if (btnImportar->Caption != "&Importar") {
          Q_DesfazerImportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
          Q_DesfazerImportacao->ExecSQL();
          MostraSituacaoImportacao();
        } else {
          ImportaArquivoRetorno();
        }
      },
      [this] { ReabreItens(); });
}

void TF_Faturamento_Detalhe_Romaneio::ImportaArquivoRetorno() {
  // The steps depend on their order: layout, choice of file, storing it, line checks that fill the
  // working table, totals checked from that table, and last the import into the orders if nothing
  // mandatory was recorded. From the storing on, the work is one transaction.
  const double romaneio = NumeroRomaneio();
  Q_LayoutRetornoArmazenagem->Close();
  Q_LayoutRetornoArmazenagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_LayoutRetornoArmazenagem->Open();
  // The query uses inner joins, so it comes back empty for a romaneio without a warehouse, a
  // warehouse without a return layout and a layout without fields alike.
  if (Q_LayoutRetornoArmazenagem->IsEmpty())
    Recusa(
        "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém "
        "! ",
        mtError);
  struct Campo {
    int posicao, tamanho;
  };
  // Names are trimmed and put in upper case because the look-ups below use upper-case literals. A
  // field with position 20 and size 8 covers columns 20 to 27. If a name occurs twice, the one
  // with the later start position replaces the other, as the rows come sorted by position.
  std::map<std::string, Campo> layout;
  for (TQuery* q = Q_LayoutRetornoArmazenagem; !q->Eof(); q->Next())
    layout[UpperCase(Trim(q->FieldByName("NOME")->AsString()))] = {
        q->FieldByName("POSICAO_INICIAL")->AsInteger(), q->FieldByName("TAMANHO")->AsInteger()};

  // The file is chosen before any transaction starts, so a cancelled choice
  // leaves nothing open.
  auto dialogo = Create<TOpenDialog>();
  if (!dialogo->Execute()) return;
  // The bytes are read once, and the same content is both stored on the romaneio and split into
  // lines, so what was checked is what is kept.
  const Bytes conteudo = ReadFileBytes(dialogo->FileName);

  // Declared outside the transaction because the closing message depends on it after the
  // transaction has ended.
  bool obrigatorias = false;
  try {
    NaTransacao(*MainTable->Database(), [&] {
      auto arquivo = NovaQuery({kSqlGravaArquivoImportado});
      arquivo->ParamByName("arquivo_importado").SetAsBlob(conteudo);
      arquivo->ParamByName("sequencial_romaneio").SetAsFloat(romaneio);
      arquivo->ExecSQL();
      // Clears the rows of an earlier import; left there, they would be added into the product
      // totals of this one.
      ExecutaSQL(kSqlLimpaTempRemessa);

      TParams& v = Q_ValidaArquivo->Params;
      // Cuts a field by its layout position. The flag tem tells a field the layout does not have
      // from one that is there but blank, as both give empty text. Each call overwrites it, so it
      // has to be tested before the next call.
      auto texto = [&layout](const std::string& linha, const char* nome, bool& tem) {
        auto it = layout.find(nome);
        tem = it != layout.end();
        return tem ? Trim(Copy(linha, it->second.posicao, it->second.tamanho)) : std::string();
      };
      const std::vector<std::string> linhas =
          LinhasArquivo(std::string(conteudo.begin(), conteudo.end()));
      // Blank lines are not skipped here: they go through the validation with a length of 0 and
      // into the working table like the others.
      for (size_t n = 0; n < linhas.size(); ++n) {
        const std::string& linha = linhas[n];
        bool tem = false;
        v.ParamByName("p_sequencial_romaneio").SetAsFloat(romaneio);
        v.ParamByName("p_quantidade_caracteres").SetAsFloat(Length(linha));
        const std::string pedido = texto(linha, "SEQUENCIAL_PEDIDO", tem);
        if (tem) v.ParamByName("p_sequencial_pedido").SetAsFloat(NumeroRecepcao(pedido));
        std::string produto = texto(linha, "CODIGO_PRODUTO", tem);
        double codigo = 0;
        // A numeric code loses its padding, so "000123" and "123" become one product when the
        // working table is grouped. A code that is not a number stays as it was read.
        if (TryStrToFloat(produto, codigo)) produto = FloatToStr(codigo);
        if (tem) v.ParamByName("p_codigo_produto").SetAsString(produto);
        double quantidade = NumeroRecepcao(texto(linha, "QUANTIDADE", tem));
        // A layout without a quantity field means that each line stands for one unit. A quantity
        // field that is present but unreadable gives 0 instead, and this line does not touch it.
        if (!tem) quantidade = 1;
        v.ParamByName("p_quantidade").SetAsFloat(quantidade);
        const double peso = NumeroRecepcao(texto(linha, "PESO", tem));
        if (tem) v.ParamByName("p_peso").SetAsFloat(peso);
        const std::string barras = texto(linha, "CODIGO_BARRA", tem);
        if (tem) v.ParamByName("p_codigo_barras").SetAsString(barras);
        v.ParamByName("p_linha").SetAsString(std::to_string(n + 1));
        // Zeros in the totals parameters select the check of a single line. They must be set in
        // this loop because the same query object also runs the totals check, which leaves other
        // values in them.
        for (const char* zero : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota",
                                 "p_peso_nota", "p_valida_totais", "p_valida_total_geral"})
          v.ParamByName(zero).SetAsFloat(0);
        Q_ValidaArquivo->ExecSQL();
        // The product goes in as normalised above, while the order number goes in as the text of
        // the file; the totals loop converts it to a number when it reads it back.
        ExecutaSQL(kSqlInsereTempRemessa,
                   {{"CODIGO_PRODUTO", Variant(produto)},
                    {"QUANTIDADE", Variant(quantidade)},
                    {"UNIDADE", Variant(texto(linha, "UNIDADE", tem))},
                    {"PESO", Variant(peso)},
                    {"CODIGO_BARRAS", Variant(barras)},
                    {"CARGA", Variant(texto(linha, "CARGA", tem))},
                    {"SEQUENCIAL_PEDIDO", Variant(pedido)},
                    {"LINHA_ENTREGA", Variant(texto(linha, "LINHA_ENTREGA", tem))}});
      }

      // Closed and opened again so that the totals come from the rows just inserted and not from
      // an earlier import.
      Q_TempRemessaArmazem->Close();
      Q_TempRemessaArmazem->Open();
      // The number of product and order groups, needed to recognise the last one. Opening the
      // query leaves it on the first row, so the loop starts without a call to First.
      const int total = Q_TempRemessaArmazem->RecordCount();
      int atual = 0;
      for (TQuery* t = Q_TempRemessaArmazem; !t->Eof(); t->Next()) {
        ++atual;
        v.ParamByName("p_sequencial_romaneio").SetAsFloat(romaneio);
        v.ParamByName("p_sequencial_pedido")
            .SetAsFloat(NumeroRecepcao(t->FieldByName("SEQUENCIAL_PEDIDO")->AsString()));
        v.ParamByName("p_quantidade_caracteres").SetAsFloat(0);
        v.ParamByName("p_codigo_produto").SetAsString(t->FieldByName("CODIGO_PRODUTO")->AsString());
        v.ParamByName("p_quantidade").SetAsFloat(0);
        v.ParamByName("p_peso").SetAsFloat(0);
        v.ParamByName("p_codigo_barras").SetAsString(" ");
        v.ParamByName("p_linha").SetAsFloat(0);
        // Quantity and weight here belong to the product within one order, while the two "nota"
        // values below are the product's sums over the whole file. With 10 in one order and 5 in
        // another, the calls pass 10 with 15 and then 5 with 15.
        v.ParamByName("p_quantidade_expedido").SetAsFloat(t->FieldByName("QUANTIDADE")->AsFloat());
        v.ParamByName("p_quantidade_peso").SetAsFloat(t->FieldByName("PESO")->AsFloat());
        v.ParamByName("p_quantidade_nota")
            .SetAsFloat(t->FieldByName("QUANTIDADE_TOTAL")->AsFloat());
        v.ParamByName("p_peso_nota").SetAsFloat(t->FieldByName("PESO_TOTAL")->AsFloat());
        v.ParamByName("p_valida_totais").SetAsFloat(1);
        // Asks for the overall check once, on the last group: with three groups the values are 0,
        // 0 and 1. A file without lines has no groups and gets no such check.
        v.ParamByName("p_valida_total_geral").SetAsFloat(atual == total ? 1 : 0);
        Q_ValidaArquivo->ExecSQL();
      }
      Q_TempRemessaArmazem->Close();

      // Called inside the transaction, so that it sees the file just stored and the
      // inconsistencies just recorded. It also sets the caption that the test below goes by.
      MostraSituacaoImportacao();
      // The query is opened only for a romaneio that counts as imported, so it may still be closed
      // here; asking a closed query for its rows is avoided.
      obrigatorias =
          Q_InconsistenciasObrigatorias->Active() && !Q_InconsistenciasObrigatorias->IsEmpty();
      if (btnImportar->Caption != "&Importar") {
        // Mandatory inconsistencies are not an error: the transaction ends normally and keeps the
        // file and the recorded inconsistencies, so the user can look at them. The import into the
        // orders is left out, and the button now offers the undo.
        if (obrigatorias) {
          MessageDlg("O Arquivo possui inconsistências. Por favor, verifique! ", mtInformation,
                     {mbOK});
          B_Detalhes->SetEnabled(false);
        } else {
          ExecutaSQL(kSqlImportacaoRemessa, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
          // MostraSituacaoImportacao has disabled the button if there was an inconsistency of
          // whatever type; here the import went through, so the remaining ones do not hold the
          // details back.
          B_Detalhes->SetEnabled(true);
        }
        BloqueiaNotaRetorno(true);
      }
    });
  } catch (...) {
    btnImportar->Caption = "Desfazer &Importar";
    B_Detalhes->SetEnabled(false);
    BloqueiaNotaRetorno(true);
    if (!EmEdicao(MainTable)) MainTable->Edit();
    // Passes the same exception on, so the success message below is not reached and the caller
    // still learns of the failure.
    throw;
  }
  // Placed after the transaction so that success is not announced before its work has ended
  // without an error.
  if (!obrigatorias) MessageDlg("Arquivo Importado com Sucesso! ", mtInformation, {mbOK});
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*) {
  Owned<TF_Faturamento_Detalhe_Romaneio_Remessa> detalhe(
      make<TF_Faturamento_Detalhe_Romaneio_Remessa>(this,
                                                    "F_Faturamento_Detalhe_Romaneio_Remessa"));
  // The romaneio is loaded before the dialog is shown, since ShowModal does not return until it is
  // closed.
  detalhe->AbreRemessa(NumeroRomaneio());
  detalhe->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::ReabreItens() {
  // The query is closed first so that the new parameter takes effect and the rows are read afresh.
  // The warehouse page's order grid is fed by the same items, so this refreshes both lists.
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_Item_Pedido->Open();
}

// ---- export lots ----------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaRemessaFormacaoLote() {
  btnIncluiRemessaFormacaoLote =
      make<TButton>(this, "btnIncluiRemessaFormacaoLote", tbsRemessaFormacaoLote);
  btnIncluiRemessaFormacaoLote->Caption = "Inclui Remessa Formação Lote";
  btnIncluiRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnIncluiRemessaFormacaoLoteClick(s);
  };
  btnExcluiRemessaFormacaoLote =
      make<TButton>(this, "btnExcluiRemessaFormacaoLote", tbsRemessaFormacaoLote);
  btnExcluiRemessaFormacaoLote->Caption = "Exclui Remessa Formação Lote";
  btnExcluiRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnExcluiRemessaFormacaoLoteClick(s);
  };

  // The SQL comes from the lot dialog's unit. The column names used below, and
  // ID_ITEM_PEDIDO_EXPORTACAO as the key for deleting, have to match what it selects.
  Q_ItemPedidoExportacao =
      QueryDaTela(this, "Q_ItemPedidoExportacao", SqlRemessaFormacaoLoteRomaneio());
  DS_ItemPedidoExportacao = FonteDe(this, "DS_ItemPedidoExportacao", Q_ItemPedidoExportacao);
  std::tie(grdRemessaFormacaoLote, grdRemessaFormacaoLoteDBTableView1) = detalhe_romaneio::Grade(
      this, "grdRemessaFormacaoLote", tbsRemessaFormacaoLote, DS_ItemPedidoExportacao);
  TcxGridDBTableView* v = grdRemessaFormacaoLoteDBTableView1;
  v->DataController.KeyFieldNames = "ID_ITEM_PEDIDO_EXPORTACAO";
  using CampoTitulo = std::pair<const char*, const char*>;
  for (auto [campo, titulo] :
       {CampoTitulo{"PEDIDO", "Pedido:"}, CampoTitulo{"NFE", "NFe"},
        CampoTitulo{"CODIGO_PRODUTO", "Produto"}, CampoTitulo{"DESCRICAO", "Descrição"},
        CampoTitulo{"QUANTIDADE_ENVIADA", "Qtde Lote"},
        CampoTitulo{"QUANTIDADE_EXPORTADA", "Quantidade Exportado"}})
    Coluna(v, std::string("grdRemessaFormacaoLote") + campo, campo, titulo);
}

// The page shows for a romaneio of an export-lot sale, and opens on it.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote() {
  // The query takes the highest flag among the romaneio's orders, so one order of an export-lot
  // category is enough to show the page. MAX with NVL returns one row even without orders, with 0,
  // which is why the field is read without an emptiness check.
  auto lote =
      AbreQuery(kSqlVendaExportacaoLote,
                {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  tbsRemessaFormacaoLote->TabVisible = lote->Fields(0)->AsFloat() == 1;
  // The lots are not fetched while the page is hidden. The active page is changed after the data
  // is open, so the page comes up filled.
  if (!tbsRemessaFormacaoLote->TabVisible) return;
  AbreRemessaFormacaoLote();
  PageControl1->SetActivePage(tbsRemessaFormacaoLote);
}

void TF_Faturamento_Detalhe_Romaneio::AbreRemessaFormacaoLote() {
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_ItemPedidoExportacao->Open();
  TcxGridDBTableView* v = grdRemessaFormacaoLoteDBTableView1;
  v->OptionsView.GroupByBox = false;
  // Grouping is set on each opening, orders outside and their NFe inside. Both columns are found
  // by field name, so they must remain in the list built by CriaRemessaFormacaoLote.
  v->GetColumnByFieldName("PEDIDO")->SetGroupIndex(0);
  v->GetColumnByFieldName("NFE")->SetGroupIndex(1);
}

void TF_Faturamento_Detalhe_Romaneio::btnIncluiRemessaFormacaoLoteClick(TObject*) {
  ExecutaEFinaliza(
      [this] {
        Owned<TF_FaturamentoRemessaFormacaoLote> dialogo(
            make<TF_FaturamentoRemessaFormacaoLote>(this, "F_FaturamentoRemessaFormacaoLote"));
        // The dialog takes the romaneio from this field, so it has to be set before ShowModal. The
        // grid is read again afterwards, whether or not lots were added.
        dialogo->FSequencialRomaneio = NumeroRomaneio();
        dialogo->ShowModal();
      },
      [this] { AbreRemessaFormacaoLote(); });
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluiRemessaFormacaoLoteClick(TObject*) {
  // With no row there is no key to delete by, so the click is ignored without asking. An answer
  // other than Yes, closing the question included, also leaves the row in place.
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  ExecutaSQL(kSqlExcluiItemExportacao,
             {{"ID_ITEM_PEDIDO_EXPORTACAO",
               Q_ItemPedidoExportacao->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->Value()}});
  AbreRemessaFormacaoLote();
}

}  // namespace vorta
