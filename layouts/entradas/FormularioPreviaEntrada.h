#pragma once
// The single forms that print an incoming note to the client the list's row
// names and open it in the preview: one form a note, refused past its item
// lines, the observations as typed under the last item. Each member gives
// its geometry and places as a sheet.
#include <string>

#include "layouts/entradas/FormularioContinuoEntrada.h"

namespace vorta {

struct TFolhaPreviaEntrada {
  int Linhas = 72, Colunas = 83;
  TLPP Espacamento = Seis;
  TFonteTamanho Fonte = S10cpp;

  CampoContinuoEntrada Xx, Numero, NumeroRodape, Operacao, CodigoOperacao, Nome, Documento, Emissao,
      Endereco, Bairro, Cep, Entrada, Cidade, Fone, Uf, Inscricao;
  // How much of the client's name and address the form has room for (0:
  // whole).
  int TamanhoNome = 0, TamanhoEndereco = 0;

  int PrimeiraLinhaItem = 25, LimiteItens = 11, ColObservacoes = 8;
  // Code, description, classification, tax situation, unit, quantity, unit
  // value, total, rate; in the style given.
  int ColItens[9] = {2, 8, 36, 40, 44, 46, 57, 65, 76};
  TFontes EstiloItens;

  // Totals: base, ICMS and products on the first line; freight, "0,00"
  // (column 0: none), IPI and the note on the second.
  int LinhaTotais1 = 47, LinhaTotais2 = 49;
  int ColTotais1[3] = {3, 20, 70};
  int ColTotais2[4] = {3, 36, 50, 70};
  int LinhasTransporte[3] = {52, 54, 56};
  int ColTransporte1[3] = {2, 50, 65};
  int ColTransporte2[4] = {2, 44, 62, 66};
  int ColTransporte3[4] = {6, 19, 56, 70};
};

void ImprimeNotaEntradaPrevia(TComponent* Owner, TRDprint& RD, double Nota,
                              const TFolhaPreviaEntrada& Folha);

}  // namespace vorta
