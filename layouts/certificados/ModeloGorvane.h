#pragma once
// The Gorvane family of pre-printed forms, sanitary certificates and transit
// permits alike: one line per product of the note, the observation at the
// foot of the product area, and at the foot of every page the note, the
// page's weight and quantity, the parties, the transport, the seal and the
// date. Each plant's form puts them elsewhere and differs in a few texts;
// the steps are the same.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

struct Posicao {
  int linha = 0, coluna = 0;
};

struct RodapeGorvane {
  Posicao notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, firma, consignatario,
      sif, embarcador, transporte, destino, horaLacre, lacre, vias, localData, dia, mes, ano;
};

// The product area runs from primeiraLinha for `linhas` lines. Filler and
// observation lines start at the description's column unless set.
struct PlanoGorvane {
  int primeiraLinha, linhas;
  int colunaDescricao, colunaPeso, colunaQuantidade, colunaNatureza;
  RodapeGorvane rodape;
  int colunaCodigoSif = 0;  // the product's code under the plant's number, when printed
  int colunaFiller = 0;
  int colunaObservacao = 0;
};

struct LayoutGorvane {
  PlanoGorvane comestivel, naoComestivel;
  const char* marcaConsulta = "";      // the plant's tag on the edibility statement
  const char* semHoraLacre = nullptr;  // printed where no seal time was typed
  const char* formatoAno = "yyyy";
  int larguraObservacao = 120;
  bool serieUmComoTres = false;  // the form's series 1 is printed as 3
  bool firmaPelaMarca = false;   // the note's brand stands for the firm
  bool sifDaEmpresa = false;     // the plant's own number, whatever was typed
  int linhasPagina = 0;          // a page of its own, at 8 lines per inch
};

void ImprimeFormularioGorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                              const LayoutGorvane& Layout);

}  // namespace vorta
