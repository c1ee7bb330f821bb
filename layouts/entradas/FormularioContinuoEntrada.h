#pragma once
// The continuous forms for incoming notes: a note whose items do not fit one
// form goes on over the next ones. Each form carries the whole header and
// the number; a continued form ends "A TRANSPORTAR" with the running total
// and has its totals and transport boxes starred out, the next begins
// "DE TRANSPORTE" with the same total, and only the last carries the totals
// and the transport block. The observations stay on the form of the last
// item. Each member gives its places as a sheet.
#include <string>
#include <utility>
#include <vector>

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

// A place with the styles its text takes (none: the plain default).
struct CampoContinuoEntrada {
  int Linha = 0, Coluna = 0;
  TFontes Fontes;
};
// The text at such a place, as ImpCamposLinha prints it.
inline CampoLinha CampoNaFolha(const CampoContinuoEntrada& Lugar, std::string Texto) {
  return {{Lugar.Linha, Lugar.Coluna}, std::move(Texto), Lugar.Fontes};
}

struct TFolhaContinuaEntrada {
  int Colunas = 165;
  // Through the print manager; else straight to the list's port.
  bool Gerenciador = true;
  // The plants whose notes go to the group's plant forms (companies 4 and 5).
  bool DespachaPlantas = false;

  CampoContinuoEntrada Xx, Numero, NumeroRodape, Operacao, CodigoOperacao, Nome, Documento, Emissao,
      Entrada, Endereco, Cep, Bairro, Cidade, Fone, Uf, Inscricao, Hora;
  // The line the item area starts below, and the item lines of a form.
  int LinhaInicial = 27, ItensPorFolha = 25;
  int ColCodigo = 2, ColDescricao = 14, ColUnidade = 89, ColQuantidade = 100, ColUnitario = 120,
      ColTotal = 140, ColAliquota = 153, ColObservacoes = 11;

  int LinhaTotais1 = 57, LinhaTotais2 = 59;
  int ColTotais1[5] = {17, 50, 85, 115, 145};
  int ColTotais2[5] = {17, 50, 85, 115, 145};
  // The transport block's three rows: their lines and four columns each.
  int LinhasTransporte[3] = {63, 65, 67};
  int ColTransporte[3][4] = {{3, 99, 107, 133}, {2, 96, 126, 133}, {11, 23, 125, 149}};

  // The stars over a continued form's boxes ("********" unless given).
  struct Estrelas {
    int Linha, Coluna;
    const char* Texto = "********";
  };
  std::vector<Estrelas> Anulados;

  // A member's own texts on the last form, after the transport block.
  void (*Adicional)(TRDprint&, TQuery& Cabecalho) = nullptr;
};

// Prints the note on the member's forms and marks it printed.
void ImprimeNotaEntradaContinua(TComponent* Owner, TRDprint& RD, double Nota,
                                const TFolhaContinuaEntrada& Folha);

}  // namespace vorta
