/*
 * Prints a one-page form whose header query is written here instead of being extended from the
 * shared one. FolhaNorte joins the two SQL pieces around the address columns and sets the
 * positions and callbacks, and ImprimeNotasDevolucao runs the notes with them. The shared routine
 * keeps the walk over the items and calls ProdutoNorte with the line to use. The column aliases of
 * the query are the names the callbacks pass to n.Texto, n.Data and n.Valor, so renaming one means
 * changing both sides.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_NestavoNorte.h"

#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Ends on a comma: the address columns must follow it, and then the FROM piece. A client whose UF
// is 'EX' gets an empty CGC_CLIENTE. A note without a carrier shows 'O PROPRIO' as the carrier's
// name, and NVL2 keeps its address null, where the bare concatenation would give a single blank.
// TIPO_FRETE becomes '1' for 'C' and '2' for any other value, null included. QUANTIDADE_VOLUMES is
// a constant 0, there so that TransporteNorte finds the column.
inline constexpr const char* kSqlCabecalhoNestavoNorte = R"sql(
SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.OBSERVACAO,
       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,
       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,
       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       0 QUANTIDADE_VOLUMES,
       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.ID_ENTIDADE,
       CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,
       DECODE(CONFIG_VORTA.CALCULO_FATURAMENTO, 'METODO_C',
              DECODE(ENTIDADE.UF, 'EX', '',
                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),
              DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
       NVL2(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
            TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO, NULL) ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, TRANSPORTADORA.PLACA_VEICULO,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       VORTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,
)sql";

// The returns to print are those whose ids stand in vorta.clausula_in under chave 0, so that table
// must be filled before the query runs; with no such rows nothing is selected. The outer joins
// keep a note that has no carrier or no matching operation. CONFIG_VORTA is joined to no other
// table, so the query counts on it holding a single row: a second would return every note twice.
inline constexpr const char* kSqlCabecalhoNestavoNorteOrigem = R"sql(
  FROM VORTA.CONFIG_VORTA, VORTA_VEN.TRANSPORTADORA, VORTA_MAT.NATUREZA_OPERACAO,
       VORTA_VEN.ENTIDADE, VORTA_FIN.CLIENTE, VORTA_MAT.NOTA_ENTRADA, VORTA_VEN.DEVOLUCAO_CLIENTE
 WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE                                           
   AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA
   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from vorta.clausula_in where chave = 0)
)sql";

void CabecalhoNorte(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  // The description is set at 17 letters an inch on a form of 20, so its 40 letters take about 47
  // columns: from column 2 they end near 48, before the code at 51.
  ImpCamposLinha(rd, {{{7, 2}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17}},
                      {{7, 51}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{10, 2}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{10, 110}, n.DocumentoCliente()},
                      {{10, 145}, n.Data("DATA_EMISSAO")},
                      {{12, 2}, n.Texto("ENDERECO_CLIENTE")},
                      {{12, 90}, n.Texto("BAIRRO_CLIENTE")},
                      {{12, 123}, n.Texto("CEP_CLIENTE")},
                      {{12, 145}, n.Data("DATA_ENTRADA")},
                      {{14, 2}, n.Texto("CIDADE_CLIENTE")},
                      {{14, 64}, n.Texto("FONE_CLIENTE")},
                      {{14, 94}, n.Texto("UF_CLIENTE")},
                      {{14, 110}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
}

// Prints the row on which n.Itens stands and leaves the cursor alone, since the caller owns the
// walk and chooses the line.
void ProdutoNorte(TNotaDevolucao& n, int linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  rd.Imp(linha, 2, RetRec(FormatFloat("#######", v("CODIGO_PRODUTO")), 7));
  rd.Imp(linha, 11, Copy(t("DESCRICAO_PRODUTO"), 1, 53));
  rd.Imp(linha, 86, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 91, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 3));
  rd.Imp(linha, 97, RetRec(FormatFloat("00#.###", v("QUANTIDADE")), 7));
  // Twelve characters from column 105 reach 116, right up to the unit value at 117; a wider weight
  // would need the columns after it moved.
  rd.Imp(linha, 105, RetRec(FormatFloat("#,###,###.000", v("PESO")), 12));
  rd.Imp(linha, 117, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
  rd.Imp(linha, 138, RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
  rd.Imp(linha, 157, FormatFloat("#0.0", v("ALIQUOTA_ICMS")));
}

void TransporteNorte(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{45, 4}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{45, 94}, n.Texto("TIPO_FRETE")},
                      {{45, 103}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{45, 128}, n.Texto("CGC_TRANSPORTADORA")},
                      {{47, 4}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{47, 82}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{47, 120}, n.Texto("UF_TRANSPORTADORA")},
                      {{47, 128}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  rd.Imp(49, 15, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(49, 34, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(49, 116, FormatFloat("###.000", n.Valor("PESO_BRUTO")));
  rd.Imp(49, 142, FormatFloat("###.000", n.Valor("PESO_LIQUIDO")));
}

// The return's own observation on its two lines, the ICMS entries by operation,
// and the number at the foot.
void RodapeNorte(TNotaDevolucao& n) {
  ImprimeObservacaoDevolucao(n, 36, 11);
  ImprimeIcmsEntradaDevolucao(n, 52, 4);
  n.RD.ImpF(61, 142, n.NumeroImpresso(), {expandido});
}

TFolhaDevolucao FolhaNorte() {
  TFolhaDevolucao f;
  f.Linhas = 66;
  f.Colunas = 166;
  f.Espacamento = Seis;
  f.Fonte = S20cpp;
  f.PerguntaImpressora = true;
  f.Setup = false;
  // A function rather than a fixed text because the address columns depend on propriedade, which
  // is known only when it is called. What EnderecoNotaDevolucao returns stands between a comma and
  // FROM, so it must not end in a comma.
  f.SqlCabecalho = [](bool propriedade) {
    return std::string(kSqlCabecalhoNestavoNorte) + EnderecoNotaDevolucao(propriedade) +
           kSqlCabecalhoNestavoNorteOrigem;
  };
  f.SqlItens = ItensDevolucaoPorEntrada();
  f.NumeroDaSequencia = true;
  // Without leading zeros: number 1234 prints as 1234, where a mask of six zeros would give
  // 001234.
  f.FormatoNumero = "0";
  // The query returns two situations; this names the entry note's, the return's own being
  // SITUACAO_DEVOLUCAO.
  f.ColunaSituacao = "SITUACAO";
  f.Substituicao = false;
  f.Xx = {2, 101};
  f.Numero = {2, 145};
  f.Cabecalho = CabecalhoNorte;
  f.PrimeiraLinhaItem = 22;
  // The form has no item limit: items past line 35 run on over the
  // observation and the boxes below, and the note still prints.
  f.LimiteLinhas = 0;
  f.ObservacoesNota = false;
  f.Produto = ProdutoNorte;
  f.LinhaTotais1 = 40;
  f.LinhaTotais2 = 42;
  const int totais[5] = {12, 44, 80, 110, 138};
  for (int i = 0; i < 5; ++i) f.ColTotais[i] = f.ColTotais2[i] = totais[i];
  f.Transporte = TransporteNorte;
  f.Referencias = false;
  f.Adicional = RodapeNorte;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_NestavoNorte(TComponent* Owner, TRDprint* RD) {
  static const TFolhaDevolucao folha = FolhaNorte();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
