/*
 * Describes one customer's return-note form to the shared printing routine. FolhaVelmora fills a
 * TFolhaDevolucao with the sheet's size, field positions, query pieces and callbacks, and the
 * public function hands it to ImprimeNotasDevolucao. The callbacks get the current note as a
 * TNotaDevolucao and write on its RD at fixed lines and columns, so a moved field has to be
 * checked against its neighbours in the other callbacks and in FolhaVelmora.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Velmora.h"

#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The leading comma lets this column follow others in a select list; kSqlVolumesVelmora has none.
inline constexpr const char* kSqlObservacaoVelmora = R"sql(
     , DEVOLUCAO_CLIENTE.OBSERVACAO
)sql";

inline constexpr const char* kSqlVolumesVelmora = R"sql(
       0 QUANTIDADE_VOLUMES
)sql";

void CabecalhoVelmora(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  // Forty characters from column 8 end at column 47, clear of the operation code at 52.
  ImpCamposLinha(rd, {{{14, 8}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)},
                      {{14, 52}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{17, 9}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{17, 115}, n.DocumentoCliente()},
                      {{17, 150}, n.Data("DATA_EMISSAO")},
                      {{19, 9}, n.Texto("ENDERECO_CLIENTE")},
                      {{19, 89}, n.Texto("BAIRRO_CLIENTE")},
                      {{19, 128}, n.Texto("CEP_CLIENTE")},
                      {{19, 150}, n.Data("DATA_ENTRADA")},
                      {{21, 9}, n.Texto("CIDADE_CLIENTE")},
                      {{21, 70}, n.Texto("FONE_CLIENTE")},
                      {{21, 98}, n.Texto("UF_CLIENTE")},
                      {{21, 120}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
}

void ProdutoVelmora(TNotaDevolucao& n, int linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  rd.Imp(linha, 18, Copy(t("DESCRICAO_PRODUTO"), 1, 53));
  rd.Imp(linha, 70, RetRec(FormatFloat("#,###,###.000", v("PESO")), 12));
  rd.Imp(linha, 91, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 97, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 3));
  // Quantity 3 becomes 003, set to the right of 7 columns behind four blanks; the field ends at
  // column 106, just before the unit price at 108.
  rd.Imp(linha, 100, RetRec(FormatFloat("00#.###", v("QUANTIDADE")), 7));
  rd.Imp(linha, 108, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
  rd.Imp(linha, 135, RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
  rd.Imp(linha, 156, FormatFloat("##0.00", v("ALIQUOTA_ICMS")));
}

void TransporteVelmora(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{50, 9}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{50, 92}, n.Texto("TIPO_FRETE")},
                      {{50, 103}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{50, 138}, n.Texto("CGC_TRANSPORTADORA")},
                      {{52, 9}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{52, 79}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{52, 122}, n.Texto("UF_TRANSPORTADORA")},
                      {{52, 138}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  rd.Imp(54, 20, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(54, 34, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(54, 130, FormatFloat("###.000", n.Valor("PESO_BRUTO")));
  rd.Imp(54, 152, FormatFloat("###.000", n.Valor("PESO_LIQUIDO")));
}

// The return's observation, the ICMS entries and the number at the foot.
void RodapeVelmora(TNotaDevolucao& n) {
  ImprimeObservacaoDevolucao(n, 41, 9);
  ImprimeIcmsEntradaDevolucao(n, 57, 10);
  n.RD.ImpF(68, 107, n.NumeroImpresso(), {expandido});
}

// Marked again on every print while its incoming note is not printed; a
// cancelled one is marked too.
void MarcaVelmora(TNotaDevolucao& n) {
  if (n.Texto("SITUACAO") == "I") return;
  MarcaNotaDevolucao(n.Numero, n.Valor("ID_DEVOLUCAO_CLIENTE"), n.Valor("CODIGO_EMPRESA"), "");
}

TFolhaDevolucao FolhaVelmora() {
  TFolhaDevolucao f;
  f.Linhas = 72;
  f.Colunas = 170;
  f.Espacamento = Seis;
  f.Fonte = S20cpp;
  f.Preview = true;
  f.PerguntaImpressora = true;
  f.Setup = false;
  f.ColunasCabecalho = kSqlObservacaoVelmora;
  f.Volumes = kSqlVolumesVelmora;
  f.SqlItens = ItensDevolucaoPorEntrada();
  f.NumeroDaSequencia = true;
  // With this plain format the sequence number 9001 prints as 9001, without leading zeros.
  f.FormatoNumero = "0";
  f.Xx = {8, 119};
  f.Numero = {7, 144};
  f.Cabecalho = CabecalhoVelmora;
  f.PrimeiraLinhaItem = 28;
  // Items print on lines 28 to 40; more would run over the observation and
  // the totals of the one-page form, so such a note is refused.
  f.LimiteLinhas = 13;
  f.ObservacoesNota = false;
  f.Produto = ProdutoVelmora;
  f.LinhaTotais1 = 45;
  f.LinhaTotais2 = 47;
  const int totais[5] = {26, 60, 90, 120, 148};
  for (int i = 0; i < 5; ++i) f.ColTotais[i] = f.ColTotais2[i] = totais[i];
  f.Transporte = TransporteVelmora;
  f.Referencias = false;
  f.Adicional = RodapeVelmora;
  f.Marcacao = MarcaVelmora;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Velmora(TComponent* Owner, TRDprint* RD) {
  // Built on the first call and reused by later ones, so nothing that changes from one print to
  // the next may go into it.
  static const TFolhaDevolucao folha = FolhaVelmora();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
