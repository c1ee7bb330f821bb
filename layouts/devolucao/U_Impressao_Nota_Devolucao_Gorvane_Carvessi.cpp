/*
 * Describes the plant's form in a TFolhaDevolucao and leaves the run over the notes to
 * ImprimeNotasDevolucao, which is handed the header, carrier and lower-part callbacks inside it. A
 * callback takes the current note as n, reads its fields and writes at fixed line and column
 * positions on n.RD. The item area has no callback, just its first line, 22. ParteInferior walks
 * n.Itens again, so it moves the note's own cursor.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"

#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

void CabecalhoCarvessi(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  // An entry is {line, column} and its text. The operation's description is cut to 40 characters
  // so that, from column 5, it ends on 44, ahead of the code at 48.
  ImpCamposLinha(rd, {{{8, 5}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)},
                      {{8, 48}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{11, 5}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{11, 92}, n.DocumentoCliente()},
                      {{11, 123}, n.Data("DATA_EMISSAO")},
                      {{13, 5}, n.Texto("ENDERECO_CLIENTE")},
                      {{13, 81}, n.Texto("BAIRRO_CLIENTE")},
                      {{13, 104}, n.Texto("CEP_CLIENTE")},
                      {{13, 123}, n.Data("DATA_ENTRADA")},
                      {{15, 5}, n.Texto("CIDADE_CLIENTE")},
                      {{15, 61}, n.Texto("FONE_CLIENTE")},
                      {{15, 83}, n.Texto("UF_CLIENTE")},
                      {{15, 92}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                      {{15, 123}, n.Texto("HORA_ENTRADA")}});
}

void TransporteCarvessi(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{48, 5}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{48, 89}, n.Texto("TIPO_FRETE")},
                      {{48, 92}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{48, 120}, n.Texto("CGC_TRANSPORTADORA")},
                      {{50, 5}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{50, 74}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{50, 102}, n.Texto("UF_TRANSPORTADORA")},
                      {{50, 120}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  rd.Imp(52, 11, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(52, 32, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(52, 100, n.Peso("PESO_BRUTO"));
  rd.Imp(52, 120, n.Peso("PESO_LIQUIDO"));
}

// The plant's copy: the number again and every item row once more, a row
// without a product leaving its line blank.
void ParteInferior(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  rd.ImpF(66, 118, FormatFloat("000000", n.Numero), {expandido});
  TQuery& q = n.Itens;
  int linha = 71;
  // First() rewinds the rows, so the copy does not depend on where an earlier walk left the
  // cursor.
  for (q.First(); !q.Eof(); q.Next()) {
    // The line moves on before the product test: if the second row has no product, the first
    // prints on 72 and the third on 74.
    ++linha;
    if (q.FieldByName("CODIGO_PRODUTO")->AsString().empty()) continue;
    auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
    rd.Imp(linha, 9, RetRec(FormatFloat("#######", v("CODIGO_PRODUTO")), 7));
    rd.Imp(linha, 17, Copy(q.FieldByName("DESCRICAO_PRODUTO")->AsString(), 1, 40));
    rd.Imp(linha, 101, RetRec(FormatFloat("#,###,###.000", v("PESO")), 7));
    rd.Imp(linha, 108, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
    rd.Imp(linha, 122, RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
  }
}

TFolhaDevolucao FolhaCarvessi() {
  TFolhaDevolucao f;
  f.Linhas = 96;
  f.Colunas = 150;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  f.Xx = {3, 100};
  f.Numero = {3, 120};
  f.Cabecalho = CabecalhoCarvessi;
  f.PrimeiraLinhaItem = 22;
  f.Transporte = TransporteCarvessi;
  f.Adicional = ParteInferior;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Gorvane_Carvessi(TComponent* Owner, TRDprint* RD) {
  // Built on the first call and reused by later ones, so it must hold nothing that belongs to one
  // note or one Owner.
  static const TFolhaDevolucao folha = FolhaCarvessi();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
