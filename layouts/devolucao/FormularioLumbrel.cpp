/*
 * Describes two return-note forms as sheets of positions and leaves the run itself to
 * ImprimeNotasDevolucao. One builder serves both forms, choosing between two values where they
 * differ. The item rows are given as columns and limits, while the header and the carrier block
 * are callbacks that print their fields directly.
 */
#include "layouts/devolucao/FormularioLumbrel.h"

#include <vector>

#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

TFolhaDevolucao FolhaFormularioLumbrel(TFormularioLumbrel formulario) {
  const bool ekron = formulario == TFormularioLumbrel::Ekron;
  TFolhaDevolucao f;
  f.Linhas = 86;
  f.Colunas = 160;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  // The printer's set-up is offered, but the note prints whatever the
  // clerk answers.
  f.Substituicao = false;
  f.Numero = ekron ? Posicao{1, 127} : Posicao{6, 113};
  // The callbacks capture ekron by value, because the sheet is kept in a static and used after
  // this function has returned.
  f.Cabecalho = [ekron](TNotaDevolucao& n) {
    TRDprint& rd = n.RD;
    std::vector<CampoLinha> campos;
    auto imp = [&](int lumbrel, int ekronLinha, int colL, int colE, const std::string& texto) {
      campos.push_back({{ekron ? ekronLinha : lumbrel, ekron ? colE : colL}, texto});
    };
    imp(14, 11, 12, 12, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40));
    imp(14, 11, 56, 59, n.Texto("CODIGO_NATUREZA_OPERACAO"));
    imp(18, 15, 12, 12, n.Texto("RAZAO_SOCIAL_CLIENTE"));
    imp(18, 15, 101, 114, n.DocumentoCliente());
    imp(18, 15, 140, 149, n.Data("DATA_EMISSAO"));
    imp(20, 17, 12, 12, n.Texto("ENDERECO_CLIENTE"));
    imp(20, 17, 83, 89, n.Texto("BAIRRO_CLIENTE"));
    imp(20, 17, 112, 121, n.Texto("CEP_CLIENTE"));
    imp(20, 17, 140, 149, n.Data("DATA_ENTRADA"));
    imp(23, 20, 12, 12, n.Texto("CIDADE_CLIENTE"));
    imp(23, 20, 65, 66, n.Texto("FONE_CLIENTE"));
    imp(23, 20, 91, 98, n.Texto("UF_CLIENTE"));
    imp(23, 20, 98, 106, n.Texto("INSCRICAO_ESTADUAL_CLIENTE"));
    // The fields go over in one call because a long text is ended before the next field of its
    // line, which needs the neighbours to be known.
    ImpCamposLinha(rd, campos);
  };
  f.PrimeiraLinhaItem = ekron ? 26 : 29;
  // Twenty lines from 26 or 29 end at 45 or 48, well above the totals at 58 or 57.
  f.LimiteLinhas = 20;
  f.ColCodigo = ekron ? 11 : 12;
  f.ColDescricao = ekron ? 21 : 22;
  f.ColQuantidade = ekron ? 79 : 73;
  f.ColSituacao = ekron ? 91 : 85;
  f.ColUnidade = ekron ? 99 : 91;
  f.ColPeso = ekron ? 109 : 96;
  f.ColUnitario = ekron ? 124 : 109;
  f.ColTotal = ekron ? 145 : 133;
  f.ColAliquota = ekron ? 157 : 147;
  f.ColDescricaoDesconto = ekron ? 20 : 22;
  // Shared by both forms; on Lumbrel it is also the column of the row total.
  f.ColDesconto = 133;
  f.ColTexto = 8;
  f.ColObservacoes = 22;
  f.Fatia = 133;
  f.LinhaTotais1 = ekron ? 58 : 57;
  f.LinhaTotais2 = ekron ? 61 : 59;
  const int colunas[5] = {23, 52, 83, 111, 141};
  // Both lines of totals use the same five columns, on either form.
  for (int i = 0; i < 5; ++i) f.ColTotais[i] = f.ColTotais2[i] = colunas[i];
  f.Transporte = [ekron](TNotaDevolucao& n) {
    TRDprint& rd = n.RD;
    const int l1 = ekron ? 65 : 63, l2 = ekron ? 67 : 65, l3 = ekron ? 70 : 68;
    ImpCamposLinha(rd, {{{l1, 12}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {{l1, ekron ? 102 : 93}, n.Texto("TIPO_FRETE")},
                        {{l1, ekron ? 107 : 100}, n.Texto("PLACA_VEICULO"), {comp12}},
                        {{l1, ekron ? 133 : 126}, n.Texto("CGC_TRANSPORTADORA")},
                        {{l2, 12}, n.Texto("ENDERECO_TRANSPORTADORA")},
                        {{l2, ekron ? 87 : 85}, n.Texto("CIDADE_TRANSPORTADORA")},
                        {{l2, ekron ? 128 : 118}, n.Texto("UF_TRANSPORTADORA")},
                        {{l2, ekron ? 133 : 124}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(l3, 15, n.Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(l3, ekron ? 28 : 38, n.Texto("ESPECIE_VOLUMES"));
    rd.Imp(l3, 120, n.Peso("PESO_BRUTO"));
    rd.Imp(l3, 141, n.Peso("PESO_LIQUIDO"));
  };
  f.PrimeiraReferencia = f.LinhaTitulo = ekron ? 74 : 72;
  // Ekron's range ends one line short of its 86-line page.
  f.UltimaReferencia = ekron ? 85 : 78;
  f.ColReferencia = 12;
  return f;
}

}  // namespace

void ImprimeNotasDevolucaoLumbrel(TComponent* Owner, TRDprint* RD, TFormularioLumbrel Formulario) {
  // Both sheets are built on the first call, whichever form it asks for, and then reused.
  static const TFolhaDevolucao lumbrel = FolhaFormularioLumbrel(TFormularioLumbrel::Lumbrel),
                               ekron = FolhaFormularioLumbrel(TFormularioLumbrel::Ekron);
  ImprimeNotasDevolucao(Owner, RD, Formulario == TFormularioLumbrel::Ekron ? ekron : lumbrel);
}

}  // namespace vorta
