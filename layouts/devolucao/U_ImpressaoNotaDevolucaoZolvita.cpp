/*
 * Describes the form as a sheet and leaves the run to the shared frame. FolhaZolvita sets the
 * geometry and plugs in the header, product row and transport blocks, which the frame calls back
 * with the state of the return being printed. The blocks keep nothing between calls, so one sheet
 * serves every run.
 */
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoZolvita.h"

#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

void CabecalhoZolvita(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  // Each position is {line, column}. The operation's description is cut at 40 characters, which
  // keeps it short of its code in column 52.
  ImpCamposLinha(rd, {{{9, 1}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17}},
                      {{9, 52}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{12, 1}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{12, 96}, n.DocumentoCliente()},
                      {{12, 138}, n.Data("DATA_EMISSAO")},
                      {{14, 1}, n.Texto("ENDERECO_CLIENTE")},
                      {{14, 83}, n.Texto("BAIRRO_CLIENTE")},
                      {{14, 111}, n.Texto("CEP_CLIENTE")},
                      {{14, 138}, n.Data("DATA_ENTRADA")},
                      {{16, 1}, n.Texto("CIDADE_CLIENTE")},
                      {{16, 68}, n.Texto("FONE_CLIENTE")},
                      {{16, 89}, n.Texto("UF_CLIENTE")},
                      {{16, 96}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
}

// The form has no quantity column; it shows the fiscal classification.
void Produto(TNotaDevolucao& n, int linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  rd.Imp(linha, 1, RetRec(FormatFloat("#####", v("CODIGO_PRODUTO")), 5));
  rd.Imp(linha, 9, Copy(t("DESCRICAO_PRODUTO"), 1, 40));
  // The widths follow the gaps between columns: five characters here fill 76 to 80, before the tax
  // situation in 84.
  rd.Imp(linha, 76, Copy(t("CLASSIFICACAO_FISCAL"), 1, 5));
  rd.Imp(linha, 84, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 93, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 3));
  rd.Imp(linha, 97, RetRec(FormatFloat("#,###,###.000", v("PESO")), 7));
  rd.Imp(linha, 108, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
  rd.Imp(linha, 127, RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
  rd.Imp(linha, 145, FormatFloat("#0.0", v("ALIQUOTA_ICMS")));
}

void Transporte(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{46, 2}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{46, 73}, n.Texto("TIPO_FRETE")},
                      {{46, 79}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{46, 105}, n.Texto("CGC_TRANSPORTADORA")},
                      {{48, 2}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{48, 70}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{48, 97}, n.Texto("UF_TRANSPORTADORA")},
                      {{48, 105}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  // The sheet sets no Volumes, so this column is the family header's own, the sum of the returned
  // quantities.
  rd.Imp(50, 11, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(50, 20, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(50, 105, n.Peso("PESO_BRUTO"));
  rd.Imp(50, 138, n.Peso("PESO_LIQUIDO"));
}

TFolhaDevolucao FolhaZolvita() {
  TFolhaDevolucao f;
  f.Linhas = 66;
  f.Colunas = 160;
  f.Espacamento = Seis;
  f.Fonte = S20cpp;
  f.Gerenciador = true;
  // Leaves the substitution columns out of the header; their boxes print "0,00".
  f.Substituicao = false;
  f.Xx = {4, 96};
  f.Numero = {4, 128};
  f.Cabecalho = CabecalhoZolvita;
  f.PrimeiraLinhaItem = 22;
  f.LimiteLinhas = 13;
  f.Produto = Produto;
  f.ColDescricaoDesconto = 11;
  f.ColDesconto = 135;
  f.ColTexto = 8;
  f.ColObservacoes = 11;
  f.Fatia = 141;
  f.LinhaTotais1 = 41;
  f.LinhaTotais2 = 43;
  // The two lines of boxes differ only in the second column, 50 against 54, which is why both
  // arrays are set.
  const int totais[5] = {19, 50, 85, 115, 140}, totais2[5] = {19, 54, 85, 115, 140};
  for (int i = 0; i < 5; ++i) {
    f.ColTotais[i] = totais[i];
    f.ColTotais2[i] = totais2[i];
  }
  f.Transporte = Transporte;
  f.Referencias = false;
  return f;
}

}  // namespace

void ImpressaoNotaDevolucaoZolvita(TComponent* Owner, TRDprint* RD) {
  // Built on the first call and reused after it; anything that belongs to one run or one return
  // has to stay out of it.
  static const TFolhaDevolucao folha = FolhaZolvita();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
